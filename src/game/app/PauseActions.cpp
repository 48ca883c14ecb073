/*
 * Carries out the pause panel's buttons, mostly by handing work to the game's managers. The
 * riskier actions come in pairs: one method asks, and its OnClickOK or GoTo partner acts once the
 * player agrees. The partners do not repeat the check made before the question. Where progress is
 * changed, the save follows the change and comes before the scene is left or the screen fades.
 */
#include "game/app/PauseActions.h"

#include "engine/data/Type.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/framework/scenes/UnstuckUtilitiy.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/tutorial/QuestTutorialSceneInstance.h"
#include "game/rewards/exclusive/ExclusiveStoreUIScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {
namespace {

constexpr float kLeaveLoaderSeconds = 2;

}  // namespace

void PauseActions::Describe(Type<PauseActions>& type) {
    // These strings are the names by which a scene's button calls the method, as in
    // PauseActions.MainMenu, so a renamed method must keep its string here.
    type.Operation("MainMenu", &PauseActions::MainMenu);
    type.Operation("GoToMainMenu", &PauseActions::GoToMainMenu);
    type.Operation("ManualSaveBtn", &PauseActions::ManualSaveBtn);
    type.Operation("OpenExclusiveStore", &PauseActions::OpenExclusiveStore);
    type.Operation("UnstuckPlayer", &PauseActions::UnstuckPlayer);
    type.Operation("OnClickSecretBtnSkipTutorial", &PauseActions::OnClickSecretBtnSkipTutorial);
    type.Operation("OnClickOKSkipTutorial", &PauseActions::OnClickOKSkipTutorial);
    type.Operation("OnClickOKSkipAllQuests", &PauseActions::OnClickOKSkipAllQuests);
}

void PauseActions::MainMenu() {
    // Without a running shift there is nothing to ask, and the method goes straight to saving and
    // leaving.
    if (!BusinessManager::IsShiftRunning()) return GoToMainMenu();
    UIUtilityManager::Instance()->ShowWarningQuestion("popup-in-shift-main-menu-warning-desc",
                                                      {this, &PauseActions::GoToMainMenu});
}

void PauseActions::GoToMainMenu() {
    OfflineDataManager::Instance()->SaveAllData({.toCloud = true, .withIcon = true});
    LeaveForMainMenu();
}

void PauseActions::LeaveForMainMenu() {
    // The scene change is handed to the loader screen as a callback instead of being made here, so
    // the loader covers it.
    UIUtilityManager::Instance()->StartLoaderScreen(
        kLeaveLoaderSeconds, {}, [] { SceneLoadManager::Instance()->GoToMainMenu(); }, true);
}

void PauseActions::ManualSaveBtn() {
    // An autosave due shortly after this one would be redundant, so its timer starts again. A
    // scene without a GameManager still saves.
    if (const auto game = GameManager::Existing()) game->ResetAutoSaveTimer();
    OfflineDataManager::Instance()->ManualSave();
}

void PauseActions::OpenExclusiveStore() {
    ExclusiveStoreUIScript::Open(0);
}

void PauseActions::UnstuckPlayer() {
    const auto unstuck = UnstuckUtilitiy::Existing();
    const Ref<SceneObject> body = FindPlayerBody();
    // Without the helper, the player's body or a nearby point, no question is shown at all.
    if (!unstuck || !body) return;
    const Ref<SceneObject> point = unstuck->GetNearestSafeLocation(body->Position());
    if (!point) return;
    // This runs when the player answers, which may be much later, so the screens are looked up
    // anew and unstuck is tested again. The pause panel is closed only if it is still the current
    // screen. The point found above only gives the question its place name; it is not passed to
    // the teleport.
    const auto go = [unstuck] {
        const auto screens = GameUIScreensManager::Existing();
        if (screens && screens->IsCurrent("pausePanel")) screens->CloseCurrOpenedScreen();
        if (unstuck) unstuck->TeleportToSafeLocation();
    };
    UIUtilityManager::Instance()->ShowPopUpWindow2Btns(
        {.titleStringID = "pause-unstuck",
         .contentStringID = "pause-unstuck-ask",
         .contentSubText = {{"{place}", Localize(UnstuckUtilitiy::PlaceTextID(*point))}},
         .OnYesBtnClicked = {this, go}});
}

void PauseActions::OnClickSecretBtnSkipTutorial() {
    // The check is made here only; OnClickOKSkipTutorial skips without looking.
    if (!Quests::InTutorial()) return;
    UIUtilityManager::Instance()->ShowWarningQuestion("popup-secret-skip-tutorial",
                                                      {this, &PauseActions::OnClickOKSkipTutorial}, false);
}

void PauseActions::OnClickOKSkipTutorial() {
    // The skip comes before the save, so the saved game already counts the tutorial as skipped.
    QuestManager::Instance()->SkipTutorial();
    OfflineDataManager::Instance()->SaveAllData();
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();

    ScreenFade fade{.fadeInDur = 0.5f, .fadeOutStartDelay = 1, .fadeOutDur = 0.5f};
    // Controls are off from the start of the fade until it has cleared, 0.5 + 1 + 0.5 = 2 seconds.
    // Both callbacks are tied to the player, and without one the fade runs alone.
    if (const auto player = PlayerScript::Existing()) {
        fade.onFadeInStart = {player, [player] { player->SetControls(false); }};
        fade.onFadeOutDone = {player, [player] { player->SetControls(true); }};
    }

    if (const auto firstDay = FindStory<QuestTutorialSceneInstance>()) {
        // The day is rebuilt once the screen is covered, so the player does not see it change.
        fade.onFadeInDone = {firstDay, &QuestTutorialSceneInstance::ReinitializeTutorial};
    }
    UIUtilityManager::Instance()->FadeTransition(fade);
}

void PauseActions::OnClickOKSkipAllQuests() {
    QuestManager::Instance()->SkipAllQuests();
    OfflineDataManager::Instance()->SaveAllData();
    // Goes past GoToMainMenu, which would save a second time.
    LeaveForMainMenu();
}

}  // namespace pundo
