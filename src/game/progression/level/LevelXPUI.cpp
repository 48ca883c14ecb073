/*
 * Shows the level, its experience and a mark for the maximum, drawn once on the first frame and
 * again on each OnXPChanged.
 */
#include "game/progression/level/LevelXPUI.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/progression/level/LevelXPManager.h"

namespace pundo {

void LevelXPUI::Describe(Type<LevelXPUI>& type) {
    type.Field("lvlText", &LevelXPUI::lvlText).Required();
    type.Field("xpBar", &LevelXPUI::xpBar);
    type.Field("xpProgressText", &LevelXPUI::xpProgressText);
    type.Field("maxLvel", &LevelXPUI::maxLvel);
}

void LevelXPUI::OnFirstFrame() {
    const auto manager = LevelXPManager::Existing();
    if (!manager) return;
    // Drawn before subscribing, since the load may already have raised the event.
    Refresh();
    manager->OnXPChanged.Add(this, &LevelXPUI::Refresh);
}

void LevelXPUI::Refresh() {
    const auto manager = LevelXPManager::Instance();
    const LevelProgress& progress = manager->Progress();
    lvlText->SetText(fmt::format("Lvl {}", progress.level));
    // With 50 of 200 experience the bar stands at 0.25; the text below rounds the experience down.
    if (xpBar) xpBar->SetValue(InverseLerp(0, static_cast<float>(progress.currXPRequired), progress.currXPThisLevel));
    if (xpProgressText)
        xpProgressText->SetText(fmt::format("{}/{}", FloorToInt(progress.currXPThisLevel), progress.currXPRequired));
    // The mark depends on the total against the table's limit, not on the bar.
    if (maxLvel) maxLvel->SetActive(manager->IsCurrXPMaxed());
}

}  // namespace pundo
