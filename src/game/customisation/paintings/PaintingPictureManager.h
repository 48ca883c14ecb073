#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/framework/Singleton.h"

namespace pundo {

enum class PaintingTypeEnum { Basic, Legendary };

// A picture that is loaded only while something shows it.
struct AddressedSprite {
    static void Describe(Type<AddressedSprite>& type);

    Sprite sprite;         // what to load
    int asyncHandler = 0;  // its load, loading or done; 0 when none
    std::optional<Sprite> cachedSprite;
};

// The pictures that paintings show, in two collections, each loaded on demand and let go when no longer shown.
class PaintingPictureManager : public SingletonSceneSpecific<PaintingPictureManager> {
public:
    static constexpr float PAINTING_PROPERTIES_CHECK_INTERVAL = 60;  // seconds

    static void Describe(Type<PaintingPictureManager>& type);

    // A load that answers on a later frame with its handle; a handle let go before it answers gets nothing.
    static int StartLoad(const Sprite& sprite, std::function<void(int handle, const Sprite& loaded)> done);
    static bool IsValid(int handle);
    static void Release(int& handle);

    // None for an index outside the list, negative too.
    std::optional<Sprite> GetAssetReference(PaintingTypeEnum type, int index) const;
    std::vector<Sprite> GetListSprite(PaintingTypeEnum type) const;
    std::optional<Sprite> GetPaintingSprite(PaintingTypeEnum type, int index) const;
    int GetNextPaintingIdx(PaintingTypeEnum type, int index) const;
    int Count(PaintingTypeEnum type) const;
    // Loads the whole collection, and calls back with it once the first basic picture is in.
    void GetAllSprite(std::function<void(const std::vector<Sprite>&)> callback);
    void LoadAllAddressed();
    void ReleaseAllAddressed();
    bool IsLoadingAll() const { return _activeCoroutine.IsRunning(); }

    Event<> onCheckForPaintingProperties;

private:
    void InitializeAwake() override;
    void OnFrame() override;
    void StartTimer() { _timer = PAINTING_PROPERTIES_CHECK_INTERVAL; }
    Routine AwaitAll(std::function<void(const std::vector<Sprite>&)> callback);
    const std::vector<AddressedSprite>* List(PaintingTypeEnum type) const;

    std::vector<AddressedSprite> basicPaintings;
    std::vector<AddressedSprite> legendaryPaintings;
    RoutineHandle _activeCoroutine;
    float _timer = 0;  // seconds left
};

}  // namespace pundo
