#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/customisation/CustomisationSaveData.h"
#include "game/framework/ItemPrice.h"
#include "game/framework/Singleton.h"

namespace pundo {

class SignItemData;
class StickerItemData;
class Text;

// The store's name on its banner: its words and colour, where it sits and how large it is. It also holds the fee of a
// change on the customisation screens and the sticker hooks that they call.
class CustomizeSystem : public SceneInstance<CustomizeSystem> {
public:
    static void Describe(Type<CustomizeSystem>& type);

    enum class TextMoveDirection { Up, Down, Left, Right };

    static constexpr float TOP_TEXT_POS_BOUND = 85;    // canvas units from the text's anchor, as are the other bounds
    static constexpr float BOT_TEXT_POS_BOUND = -85;   // canvas units
    static constexpr float LEFT_TEXT_POS_BOUND = -60;  // canvas units
    static constexpr float RIGHT_TEXT_POS_BOUND = 60;  // canvas units
    static constexpr float MIN_SCALE_INPUT = 1;        // the slider's scale, 1 to 100
    static constexpr float MAX_SCALE_INPUT = 100;      // on the slider's scale

    // The text's local scale for a scale input: the smallest at 1, the middle at 50, the largest at 100.
    static Vec3 ScaleFor(float input, Vec3 smallest, Vec3 middle, Vec3 largest);
    // "#RRGGBB"; opaque black when it does not parse.
    static Color ParseNameColor(const std::string& color);

    // An empty name leaves the banner as it is.
    void ApplyWarnetNameText(const std::string& name, const std::string& color);
    void AdjustTextPosition(float value, TextMoveDirection direction);
    void ResetTextPosition();
    void AdjustTextScale(float scaleInput);
    void ApplyTextPositionAndScale(float x, float y, float z, float scaleInput);
    void SetTextPositionAndScale();
    void AdjustWorldBannerTextPosition(float x, float y, Vec3 scale);
    void SetActiveRealtimeCamera(bool active);

    CustomizeSystemData Save() const;
    void Load(const CustomizeSystemData& record);

    bool IsStickerUnlocked(int id) const;
    bool UnlockSticker(int id);
    bool UnlockSticker(const Ref<StickerItemData>& item);
    void EquipSticker(int id);

    // The store's signs are the building's cosmetics now: these keep their old shape and do nothing.
    Ref<SignItemData> GetSignData(const std::string& id) const { return {}; }
    bool IsSignUnlocked(const std::string& id) const { return false; }
    bool UnlockSign(const std::string& id) { return true; }
    std::vector<std::string> GetAllUnlockedSign() const { return {}; }
    void EquipSign(const std::string& id) {}
    bool isSignEquiped(const std::string& id) const { return false; }
    std::vector<std::string> SaveListOwnedSign() const { return {}; }
    std::string SaveEquipedSign() const { return ""; }
    void LoadListOwnedStudioSign(const std::vector<std::string>& ids) {}
    void LoadEquipedSign(const std::string& id) {}

    float FeeAmount() const { return customizePrice.BuyPrice(); }

    ItemPrice customizePrice;
    Event<Ref<StickerItemData>> onStickerUnlock;
    std::function<void()> onEquipSticker;
    Ref<Text> bannerNameText;
    Ref<SceneObject> previewRTCamera;
    std::function<void()> onEquipSign;
    float CurrentTextScale = 0;  // on the slider's 1 to 100; 0 until one is chosen
    Vec3 CurrentTextPosition{0};

private:
    void OnFirstFrame() override;
    void Initialize();

    Vec3 _defaultTextPosition{0};
    Vec3 _defaultTextScale{5.5f};
    Vec3 _minTextScale{3};
    Vec3 _maxTextScale{8};
};

}  // namespace pundo
