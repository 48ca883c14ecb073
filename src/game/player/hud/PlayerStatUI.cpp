/*
 * Fills the level and health displays from the managers that own the values. Setup waits for the
 * game to initialize, then subscribes to change events and draws once by hand, since nothing may
 * change for a while. PlayerStatUI extends that setup with the player's health.
 */
#include "game/player/hud/PlayerStatUI.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/GameManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/progression/level/LevelXPManager.h"

namespace pundo {

void LevelPlayerUI::Describe(Type<LevelPlayerUI>& type) {
    type.Field("lvlText", &LevelPlayerUI::lvlText).Required();
    type.Field("onlyLevel", &LevelPlayerUI::onlyLevel);
    type.Field("expSlider", &LevelPlayerUI::expSlider);
    type.Field("xpProgressText", &LevelPlayerUI::xpProgressText);
    type.Field("maxLevelText", &LevelPlayerUI::maxLevelText);
}

void LevelPlayerUI::OnFirstFrame() {
    // Initialize is virtual, so the call through this pointer reaches PlayerStatUI's override.
    GameManager::WaitUntilInitialize({this, &LevelPlayerUI::Initialize});
}

void LevelPlayerUI::Initialize() {
    const auto levels = LevelXPManager::Existing();
    if (!levels) return;
    levels->OnXPChanged.Add(this, &LevelPlayerUI::UpdateXPVisual);
    UpdateXPVisual();
}

void LevelPlayerUI::UpdateXPVisual() {
    const auto levels = LevelXPManager::Existing();
    const LevelProgress& progress = levels->Progress();
    lvlText->SetText(std::to_string(progress.level));
    // With onlyLevel set, the slider and the other texts are not touched and may be left unset.
    if (onlyLevel) return;
    // The slider gets a fraction: 30 of 120 gives 0.25.
    expSlider->SetValue(InverseLerp(0, static_cast<float>(progress.currXPRequired), progress.currXPThisLevel));
    // Without maxLevelText the progress text is not updated either; with it, xpProgressText must
    // be set too, and just one of the two shows.
    if (!maxLevelText) return;
    maxLevelText->SetActive(levels->IsCurrXPMaxed());
    xpProgressText->SetActive(!levels->IsCurrXPMaxed());
    // Rounds down, so 45.9 of 100 reads 45/100.
    xpProgressText->SetText(fmt::format("{}/{}", FloorToInt(progress.currXPThisLevel), progress.currXPRequired));
}

void PlayerStatUI::Describe(Type<PlayerStatUI>& type) {
    type.Base<LevelPlayerUI>();
    type.Field("healtPointSlide", &PlayerStatUI::healtPointSlide).Required();
    type.Field("healthText", &PlayerStatUI::healthText).Required();
}

void PlayerStatUI::Initialize() {
    LevelPlayerUI::Initialize();
    const auto player = PlayerScript::Existing();
    if (!player) return;
    player->playerHealth->onHealthValueChange.Add(this, &PlayerStatUI::UpdateHPVisual);
    player->playerHealth->onMaxHealthValueChange.Add(this, &PlayerStatUI::UpdateHPVisual);
    UpdateHPVisual();
}

void PlayerStatUI::UpdateHPVisual() {
    const PlayerHealthSystem& health = *PlayerScript::Existing()->playerHealth;
    // Rounds up, so a living player with 0.4 points sees 1, not 0. The slider uses the same
    // rounded value and agrees with the text.
    const float shown = std::ceil(health.healthPoint());
    healtPointSlide->SetValue(InverseLerp(0, health.maxHealthPoint(), shown));
    healthText->SetText(FormatNumber(shown) + "/" + FormatNumber(health.maxHealthPoint()));
}

}  // namespace pundo
