/*
 * Fills the achievement screen with one card for each group and keeps the cards and the total up
 * to date. The cards are built on the first opening and kept for later ones. Claims travel from a
 * row through its card to RefreshAllAchievementData, while opening the screen and the eye button
 * go through RefreshVisibleAchievement, which also decides which finished cards are put away.
 */
#include "game/rewards/achievements/UIAchievementScript.h"

#include "engine/ui/Text.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/rewards/achievements/UIAchievementCard.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void UIAchievementScript::Describe(Type<UIAchievementScript>& type) {
    type.Base<AnimatedScreen>();
    type.Field("cardTemplate", &UIAchievementScript::cardTemplate).Required();
    type.Field("spawnParent", &UIAchievementScript::spawnParent).Required();
    type.Field("eyeOpen", &UIAchievementScript::eyeOpen).Required();
    type.Field("eyeClose", &UIAchievementScript::eyeClose).Required();
    type.Field("achievementText", &UIAchievementScript::achievementText).Required();
    type.Operation("OnEyeClickButton", &UIAchievementScript::OnEyeClickButton);
}

void UIAchievementScript::OpenMenu() {
    // Refusing comes before Initialize, so a refused opening builds no cards.
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first");
    Initialize();
    AnimatedScreen::OpenMenu();
    RefreshVisibleAchievement();
    const auto blocker = TutorialUIBlockerScript::OfScreens();
    // While this lesson is due, the rest of the screen is shaded to lead the player to the claim
    // button.
    if (blocker && Tutorials::Due(Lesson::Achievements)) {
        blocker->ActivateBlocker(TutorialUIBlockerIDEnum::achievementClaimBtn);
    }
}

void UIAchievementScript::CloseMenu() {
    AnimatedScreen::CloseMenu();
    // Lifts whichever blocker is active, not only the one that OpenMenu set.
    if (const auto blocker = TutorialUIBlockerScript::OfScreens()) blocker->DeactivateBlocker();
}

void UIAchievementScript::OnEyeClickButton() {
    visibleAll = !visibleAll;
    RefreshVisibleAchievement();
}

void UIAchievementScript::Initialize() {
    // A second run would add every card again.
    if (std::exchange(hasInit, true)) return;
    for (const auto& [group, goals] : AchievementManager::Instance()->GoalsByGroup()) {
        const auto card = cardList.Add(cardTemplate, spawnParent);
        card->SetUp(goals);
        card->OnClaimedAchievement.Add(this, &UIAchievementScript::RefreshAllAchievementData);
    }
}

void UIAchievementScript::RefreshAllAchievementData() {
    int totalAchievement = 0;
    for (const auto& card : cardList) {
        card->RefreshCard();
        // IsRevealed does not look at whether a card is put away, so the total stays the same when
        // the eye hides finished cards. A secret card is not counted.
        totalAchievement += card->IsRevealed();
    }
    const int completed = AchievementManager::Instance()->GetAchievementGroupCompletedAmount();
    achievementText->SetText(fmt::format("{} / {}", completed, totalAchievement));
}

void UIAchievementScript::RefreshVisibleAchievement() {
    eyeOpen->SetActive(visibleAll);
    eyeClose->SetActive(!visibleAll);
    // This alone judges afresh which cards to put away; a claim only refreshes them, so a card
    // just finished stays until the next opening or press of the eye.
    for (const auto& card : cardList) card->VisibleAchievement(visibleAll);
    RefreshAllAchievementData();
}

}  // namespace pundo
