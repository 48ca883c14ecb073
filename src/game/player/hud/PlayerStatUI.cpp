#include "game/player/hud/PlayerStatUI.h"


#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/GameManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"

namespace pundo {

void LevelPlayerUI::Describe(Type<LevelPlayerUI>& type) {
    type.Field("lvlText", &LevelPlayerUI::lvlText).Required();
    type.Field("onlyLevel", &LevelPlayerUI::onlyLevel);
    type.Field("expSlider", &LevelPlayerUI::expSlider);
    type.Field("xpProgressText", &LevelPlayerUI::xpProgressText);
    type.Field("maxLevelText", &LevelPlayerUI::maxLevelText);
}

void LevelPlayerUI::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &LevelPlayerUI::Initialize});
}

void LevelPlayerUI::Initialize() {
    // TODO(progression): if LevelXPManager exists, Show({currPlayerLevel, currXPThisLevel, currXPRequired, IsCurrXPMaxed}) now and on its OnXPChanged
}

void LevelPlayerUI::Show(const Progress& progress) {
    lvlText->SetText(std::to_string(progress.level));
    if (onlyLevel) return;
    expSlider->SetValue(InverseLerp(0, progress.xpRequired, progress.xpThisLevel));
    if (!maxLevelText) return;
    maxLevelText->SetActive(progress.isMaxed);
    xpProgressText->SetActive(!progress.isMaxed);
    xpProgressText->SetText(fmt::format("{}/{}", FloorToInt(progress.xpThisLevel), FormatNumber(progress.xpRequired)));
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
    const float shown = std::ceil(health.healthPoint());
    healtPointSlide->SetValue(InverseLerp(0, health.maxHealthPoint(), shown));
    healthText->SetText(FormatNumber(shown) + "/" + FormatNumber(health.maxHealthPoint()));
}

}  // namespace pundo
