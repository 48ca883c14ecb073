/*
 * Keeps the rank label and experience bar in step with BusinessTierSystem, and switches the
 * objects of a simple status display. The rank part waits for the game to initialise, draws once,
 * then redraws on each OnXpChanged.
 */
#include "game/progression/hud/RankLaundryUI.h"

#include "engine/data/Type.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/rank/BusinessTierSystem.h"

namespace pundo {

void RankLaundryUI::Describe(Type<RankLaundryUI>& type) {
    type.Field("lvlText", &RankLaundryUI::lvlText).Required();
    type.Field("onlyLevel", &RankLaundryUI::onlyLevel);
    type.Field("expSlider", &RankLaundryUI::expSlider);
    type.Field("xpProgressText", &RankLaundryUI::xpProgressText);
    type.Field("maxLevelText", &RankLaundryUI::maxLevelText);
}

void RankLaundryUI::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &RankLaundryUI::Initialize});
}

void RankLaundryUI::Initialize() {
    const auto ranks = BusinessTierSystem::Existing();
    // Without a rank system the widgets keep the state they were given in the scene.
    if (!ranks) return;
    UpdateXPVisual();
    ranks->OnXpChanged.Add(this, &RankLaundryUI::UpdateXPVisual);
}

void RankLaundryUI::UpdateXPVisual() {
    const auto ranks = BusinessTierSystem::Instance();
    lvlText->SetText(std::to_string(ranks->CurrRank()));
    // The widgets below are not required fields, so with onlyLevel set they may stay unwired.
    // Without it they are used unchecked.
    if (onlyLevel) return;

    // The bar is full either when no tier follows or when this level's experience is filled. The
    // caption then tells the highest level from the other case.
    const bool full = !ranks->GetNextTierProgression() || ranks->IsCurrLevelXpMaxed();
    maxLevelText->SetActive(full);
    xpProgressText->SetActive(!full);
    if (full) {
        maxLevelText->SetStringID(ranks->IsMaxLevel() ? MAX_TEXT_ID : CHALLENGE_ID);
        expSlider->SetValue(1);
    } else {
        // The text rounds down, so 199.9 of 200 reads 199/200 while the bar stands just short of
        // its end.
        xpProgressText->SetText(fmt::format("{}/{}", FloorToInt(ranks->CurrXp()), ranks->XpRequired()));
        expSlider->SetValue(ranks->CurrXp() / static_cast<float>(ranks->XpRequired()));
    }
}

void UIStatusParent::Describe(Type<UIStatusParent>& type) {
    type.Field("unfinished", &UIStatusParent::unfinished).Required();
    type.Field("finished", &UIStatusParent::finished).Required();
    type.Field("disabled", &UIStatusParent::disabled);
    type.Operation("SetFinish", &UIStatusParent::SetFinish);
    type.Operation("SetDisable", &UIStatusParent::SetDisable);
}

// One of the two objects is active at a time; the first frame starts with the unfinished one.
void UIStatusParent::SetFinish(bool isFinish) {
    unfinished->SetActive(!isFinish);
    finished->SetActive(isFinish);
}

void UIStatusParent::SetDisable(bool isDisable) {
    if (disabled) disabled->SetActive(isDisable);
}

}  // namespace pundo
