/*
 * Waits for the save file to be loaded, then has StickerManager place the saved stickers and sets
 * the banner text's words, colour, position and scale. It reads the layout straight from the save
 * and needs no CustomizeSystem object, borrowing only that class's static ScaleFor and
 * ParseNameColor so that the same rules apply in both places. The layout is only read here, not
 * written back.
 */
#include "game/customisation/banner/MainMenuSignManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/customisation/CustomisationSaveData.h"
#include "game/customisation/banner/CustomizeSystem.h"
#include "game/customisation/banner/StickerManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void MainMenuSignManager::Describe(Type<MainMenuSignManager>& type) {
    using Self = MainMenuSignManager;
    type.Field("_bannerText", &Self::_bannerText);
    type.Field("_defaultTextScale", &Self::_defaultTextScale);
    type.Field("_minTextScale", &Self::_minTextScale);
    type.Field("_maxTextScale", &Self::_maxTextScale);
}

void MainMenuSignManager::OnFirstFrame() {
    StartRoutine(WaitForSave());
}

// Checks once a frame; until the flag is set, the save may not yet hold the values that
// LoadBannerContent reads.
Routine MainMenuSignManager::WaitForSave() {
    while (!OfflineDataManager::Instance()->hasFinishedLoadSaveFile) co_await NextFrame();
    LoadBannerContent();
}

void MainMenuSignManager::LoadBannerContent() {
    const auto stickers = StickerManager::Existing();
    if (!stickers) return;
    OfflineDataManager& save = *OfflineDataManager::Instance();
    stickers->LoadStickers(save.Part<CustomisationSaved>().stickerSaveDataList);
    // Taken before ApplyBannerText, which skips the whole layout when there is no text.
    _bannerText = stickers->bannerText;
    const CustomizeSystemData& layout = save.Part<BannerLayoutSaved>().customizeSystemData;
    ApplyBannerText(save.businessName, save.businessNameColor, layout.textScale, layout.textPosition.x,
                    layout.textPosition.y, layout.textPosition.z);
}

void MainMenuSignManager::ApplyBannerText(const std::string& name, const std::string& color, float scaleInput, float x,
                                          float y, float) {
    if (!name.empty() && _bannerText) {
        _bannerText->SetText(ShownName(name));
        _bannerText->SetColor(CustomizeSystem::ParseNameColor(color));
        AdjustWorldBannerTextPosition(x, y);
        AdjustTextScale(scaleInput);
    }
    Log::Info("Apply Nama TOKO: <color ={}> {} </color>", color, name);
}

void MainMenuSignManager::AdjustWorldBannerTextPosition(float x, float y) {
    if (_bannerText) _bannerText->Get<Rect>()->SetOffset({x, y});
}

void MainMenuSignManager::AdjustTextScale(float scaleInput) {
    if (!_bannerText) return;
    // The input is the slider's 1 to 100 but the limits are this component's own: a saved 1 gives
    // _minTextScale, and 50 gives _defaultTextScale.
    _bannerText->Object()->SetLocalScale(
        CustomizeSystem::ScaleFor(scaleInput, _minTextScale, _defaultTextScale, _maxTextScale));
}

}  // namespace pundo
