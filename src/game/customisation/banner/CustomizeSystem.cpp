/*
 * Holds the banner text's position and slider scale as plain values and applies them to
 * bannerNameText and to the first active text under StickerManager's banner container. Load only
 * fills the values; SetTextPositionAndScale puts them on screen, and the Adjust methods change the
 * text and the values together. Initialize takes the text from StickerManager, so the calls that
 * move or scale it do nothing before then unless the scene has set one. The section at the end
 * passes the values to and from the saved game.
 */
#include "game/customisation/banner/CustomizeSystem.h"

#include "engine/core/Log.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/customisation/CustomisationSaveData.h"
#include "game/customisation/banner/StickerItemData.h"
#include "game/customisation/banner/StickerManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {
namespace {

// The first text on an active object of the banner, depth first, the banner itself included.
Ref<Text> FirstActiveText(const SceneObject& object) {
    // An inactive object ends the search of its whole branch, so a text below it is not found even
    // if that text is itself switched on.
    if (!object.IsActive()) return {};
    if (const Ref<Text> text = object.Get<Text>()) return text;
    for (const Ref<SceneObject>& child : object.Children()) {
        if (const Ref<Text> text = FirstActiveText(*child)) return text;
    }
    return {};
}

}  // namespace

void CustomizeSystem::Describe(Type<CustomizeSystem>& type) {
    using Self = CustomizeSystem;
    type.Field("customizePrice", &Self::customizePrice);
    type.Field("onStickerUnlock", &Self::onStickerUnlock);
    type.Field("bannerNameText", &Self::bannerNameText);
    type.Field("previewRTCamera", &Self::previewRTCamera);
    type.Field("_defaultTextPosition", &Self::_defaultTextPosition);
    type.Field("_defaultTextScale", &Self::_defaultTextScale);
    type.Field("_minTextScale", &Self::_minTextScale);
    type.Field("_maxTextScale", &Self::_maxTextScale);
    type.Operation("SetActiveRealtimeCamera", &Self::SetActiveRealtimeCamera);
}

Vec3 CustomizeSystem::ScaleFor(float input, Vec3 smallest, Vec3 middle, Vec3 largest) {
    // Two straight lines that meet at 50. With 3, 5.5 and 8 as the scales, 1 gives 3, 25.5 gives 3
    // + 2.5 * 0.5 = 4.25, 50 gives 5.5 and 75 gives 6.75. The clamps hold inputs outside 1 to 100
    // at the smallest or the largest, so 0 gives 3 as well.
    if (input < 50) return smallest + (middle - smallest) * Clamp01((input - 1) / 49);
    return middle + (largest - middle) * Clamp01((input - 50) / 50);
}

Color CustomizeSystem::ParseNameColor(const std::string& color) {
    // A string without the leading # is not tried at all and ends up black, as does one that
    // FromHex rejects.
    const std::optional<Color> parsed = color.starts_with('#') ? Color::FromHex(color) : std::nullopt;
    return parsed ? parsed->WithAlpha(1) : kBlack;
}

void CustomizeSystem::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &CustomizeSystem::Initialize});
}

void CustomizeSystem::Initialize() {
    OfflineDataManager& save = *OfflineDataManager::Instance();
    const auto stickers = StickerManager::Instance();
    // The saved section may load the same list too; StickerManager places each id once, so the
    // second call adds no duplicates.
    stickers->LoadStickers(save.Part<CustomisationSaved>().stickerSaveDataList);
    bannerNameText = stickers->bannerText;
    ApplyWarnetNameText(save.businessName, save.businessNameColor);
    // Uses whatever Load has stored by now. If nothing was loaded the scale input is still 0,
    // which ScaleFor turns into the smallest scale.
    SetTextPositionAndScale();
}

void CustomizeSystem::ApplyWarnetNameText(const std::string& name, const std::string& color) {
    if (!name.empty() && bannerNameText) {
        bannerNameText->SetText(ShownName(name));
        bannerNameText->SetColor(ParseNameColor(color));
    }
    Log::Info("Apply Nama TOKO: <color ={}> {} </color>", color, name);
}

// Moves the text by one step and stops it at the bound ahead: from y = 80, Up by 10 gives min(90,
// 85) = 85. Only that one bound is checked, so value must not be negative.
void CustomizeSystem::AdjustTextPosition(float value, TextMoveDirection direction) {
    if (!bannerNameText) return;
    const Ref<Rect> rect = bannerNameText->Get<Rect>();
    Vec2 at = rect->Offset();
    switch (direction) {
        case TextMoveDirection::Up: at.y = std::min(at.y + value, TOP_TEXT_POS_BOUND); break;
        case TextMoveDirection::Down: at.y = std::max(at.y - value, BOT_TEXT_POS_BOUND); break;
        case TextMoveDirection::Left: at.x = std::max(at.x - value, LEFT_TEXT_POS_BOUND); break;
        case TextMoveDirection::Right: at.x = std::min(at.x + value, RIGHT_TEXT_POS_BOUND); break;
    }
    rect->SetOffset(at);
    CurrentTextPosition = {at, 0};
    // The text's own local scale goes along, so the text on the world banner takes the same size
    // as well as the same place.
    AdjustWorldBannerTextPosition(at.x, at.y, bannerNameText->Object()->LocalScale());
}

void CustomizeSystem::AdjustWorldBannerTextPosition(float x, float y, Vec3 scale) {
    const auto stickers = StickerManager::Existing();
    if (!stickers || !stickers->bannerContainer) return;
    const Ref<Text> text = FirstActiveText(*stickers->bannerContainer);
    if (!text) return;
    if (const Ref<Rect> rect = text->Get<Rect>()) rect->SetOffset({x, y});
    text->Object()->SetLocalScale(scale);
}

// Puts back the position alone; the scale and its slider value stay as they are.
void CustomizeSystem::ResetTextPosition() {
    if (!bannerNameText) return;
    bannerNameText->Get<Rect>()->SetOffset(Vec2(_defaultTextPosition));
    CurrentTextPosition = {_defaultTextPosition.x, _defaultTextPosition.y, 0};
}

void CustomizeSystem::AdjustTextScale(float scaleInput) {
    if (!bannerNameText) return;
    bannerNameText->Object()->SetLocalScale(ScaleFor(scaleInput, _minTextScale, _defaultTextScale, _maxTextScale));
    // The slider input is kept rather than the resulting vector, because Save stores it and
    // ScaleFor is run on it again after a load.
    CurrentTextScale = scaleInput;
}

// The values are stored before the text is looked at, so they survive even when there is no text
// to move yet. The third number, z, is ignored.
void CustomizeSystem::ApplyTextPositionAndScale(float x, float y, float, float scaleInput) {
    CurrentTextPosition = {x, y, 0};
    CurrentTextScale = scaleInput;
    SetTextPositionAndScale();
}

// Applies the stored position as it is; the bounds are enforced only in AdjustTextPosition.
void CustomizeSystem::SetTextPositionAndScale() {
    if (!bannerNameText) return;
    const Vec2 at(CurrentTextPosition);
    bannerNameText->Get<Rect>()->SetOffset(at);
    AdjustWorldBannerTextPosition(at.x, at.y, bannerNameText->Object()->LocalScale());
    AdjustTextScale(CurrentTextScale);
}

void CustomizeSystem::SetActiveRealtimeCamera(bool active) {
    if (previewRTCamera) previewRTCamera->SetActive(active);
}

CustomizeSystemData CustomizeSystem::Save() const {
    // The braces follow the record's field order, scale first and then position.
    return {CurrentTextScale, CurrentTextPosition};
}

void CustomizeSystem::Load(const CustomizeSystemData& record) {
    CurrentTextScale = record.textScale;
    CurrentTextPosition = record.textPosition;
}

bool CustomizeSystem::IsStickerUnlocked(int id) const {
    const auto stickers = StickerManager::Existing();
    // With no StickerManager present, no sticker counts as unlocked.
    return stickers && Contains(stickers->unlockedStickers, id);
}

bool CustomizeSystem::UnlockSticker(int id) {
    const auto item = StickerManager::Instance()->GetStickerData(id);
    // An id that is not in the catalogue gives a null item and so false.
    return item && UnlockSticker(item);
}

// Returns true only when the sticker was newly unlocked. No price is checked or taken here, so
// payment is up to the caller.
bool CustomizeSystem::UnlockSticker(const Ref<StickerItemData>& item) {
    if (!item || IsStickerUnlocked(item->ItemID)) return false;
    const auto stickers = StickerManager::Instance();
    stickers->UnlockSticker(item->ItemID);
    stickers->unlockedStickers.push_back(item->ItemID);
    // Raised after the manager's lists are updated, so listeners already find the sticker
    // unlocked, and before the save, so that what they change can still go into it.
    onStickerUnlock.Raise(item);
    OfflineDataManager::Instance()->SaveAllData();
    return true;
}

void CustomizeSystem::EquipSticker(int id) {
    // Only calls the hook, and only for an unlocked sticker; nothing is put on the banner here.
    if (IsStickerUnlocked(id) && onEquipSticker) onEquipSticker();
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "banner",
    .load =
        [](OfflineDataManager& save) {
            if (const auto banner = CustomizeSystem::Existing()) {
                banner->Load(save.Part<BannerLayoutSaved>().customizeSystemData);
                banner->LoadListOwnedStudioSign(save.unlockedSignId);
                banner->LoadEquipedSign(save.equippedSignId);
            }
        },
    .gather =
        [](OfflineDataManager& save) {
            // In a scene without a CustomizeSystem the record is left untouched, so saving from
            // there keeps the layout stored earlier.
            if (auto banner = CustomizeSystem::Existing()) {
                save.equippedSignId = banner->SaveEquipedSign();
                save.unlockedSignId = banner->SaveListOwnedSign();
                save.Part<BannerLayoutSaved>().customizeSystemData = banner->Save();
            }
        },
});

}  // namespace

}  // namespace pundo
