#pragma once

#include <vector>
#include "engine/core/Lists.h"

#include "game/customisation/CustomisationSaveData.h"
#include "game/framework/Singleton.h"

namespace pundo {

class StickerItemData;
class Text;
class UIStickerEntry;
enum class BusinessRoomIDEnum;

// The component of a sticker placed on the banner in the world.
class StickerData : public Component {
public:
    static void Describe(Type<StickerData>& type);

    int stickerID = 0;  // the sticker's id
};

// The stickers of the store's banner: which are bought and which are on it, those on the preview of the sticker
// screen, and those on the banner in the world. Changes are made on the preview and reach the banner only when the
// player confirms them; in the main menu only the banner is dressed.
class StickerManager : public SceneInstance<StickerManager> {
public:
    static void Describe(Type<StickerManager>& type);

    struct StickerDataEntry {
        int stickerID = 0;  // the sticker's id
        bool isEquipped = false;
        bool isUnlocked = false;
        Ref<UIStickerEntry> stickerEntry;  // none while the screen has not been built
    };

    // The default stickers are added to the list itself once for each slot, so that it is they that are saved.
    // Running it again with the same records adds nothing.
    void LoadStickers(std::vector<StickerSaveData>& records);
    std::vector<StickerSaveData> SaveStickers() const;
    Ref<StickerItemData> GetStickerData(int id) const;
    StickerDataEntry* FindEntry(int id);
    const std::vector<StickerDataEntry>& Entries() const { return stickerEntries; }

    void RegisterStickerEntry(UIStickerEntry& screenEntry);
    void UnlockSticker(int id);
    void EquipSticker(int id);
    void UnequipSticker(int id, Ref<UIStickerEntry> screenEntry);

    // Positions are anchored positions on the preview and on the banner alike.
    void AddStickerForPreview(const StickerItemData& item, Vec3 position, Quat rotation);
    void AddStickerForBanner(const StickerItemData& item, Vec3 position, Quat rotation);
    // Takes those that came off the preview off the banner too.
    void RefreshRemovedSticker();
    // Stickers on both take the preview's place on the banner.
    void UpdateAllStickerPositions();
    // Takes every sticker off the banner and the preview, and asks for a save.
    void ResetAllStickers();
    void ClearAllBannerStickers();
    void HideAllUnequipButtonsExcept(int id);
    void SetBannerPos();
    void RoomUnlockedListener(BusinessRoomIDEnum room);

    int PreviewStickerCount() const { return static_cast<int>(previewStickers.size()); }
    Ref<SceneObject> PreviewSticker(int id) const;
    Ref<SceneObject> PlacedSticker(int id) const;
    Ref<SceneObject> PreviewContainer();
    bool IsMainMenuScene() const { return isMainMenuScene; }

    Ref<SceneObject> bannerContainer;
    Ref<Text> bannerText;
    std::vector<Ref<StickerItemData>> stickerList;
    std::vector<int> unlockedStickers;  // unlocked through the customise system since the scene loaded

private:
    void OnFirstFrame() override;

    Ref<SceneObject> previewBannerContainer;
    Ref<SceneObject> defaultBannerPos;
    Ref<SceneObject> area2BanenrPos;
    Ref<SceneObject> stickerPreview;
    Ref<SceneObject> stickerBanner;
    std::vector<StickerSaveData> defaultSticker;
    OrderedMap<int, Ref<SceneObject>> previewStickers;
    OrderedMap<int, Ref<SceneObject>> placedStickers;
    std::vector<StickerDataEntry> stickerEntries;
    std::vector<int> stickerToRemove;
    bool isMainMenuScene = false;
};

}  // namespace pundo
