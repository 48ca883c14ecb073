/*
 * Runs a story's timelines by name and stages a boss fight from setup to a win or a knock-out. The
 * subclass supplies the parts, the steps and a FightStaging value, and the fight methods branch on
 * that value. BossFight sets the arena up and listens for the player's respawn; BossDies or
 * BossFightPlayerDies then undoes the setup and stops listening. What the first one puts up, both
 * of the others have to deal with, so change the three together.
 */
#include "game/quests/chapters/StoryScenes.h"

#include "engine/audio/AudioSource.h"
#include "game/combat/EnemyBossHealthDisplay.h"
#include "game/combat/PlayerHealthDisplay.h"
#include "game/combat/enemies/EnemyBaseClass.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/minigames/basketball/BasketParts.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/map/MapScreenScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

namespace {

// The arena's trash area takes the loose items that lie in it out of the fight as it starts (a thrown bowl, a box the
// player set down); they are given back where they lay once the fight is over, won or lost.
void GiveBackCleared(const Ref<SceneObject>& trashArea) {
    if (!trashArea) return;
    if (const auto cleared = trashArea->Get<PickableDeactivator>()) cleared->ActivateAllObjectsAndResetList();
}

constexpr float kTrashAreaSeconds = 0.5f;
constexpr float kFightHealth = 1000;

// The member pointer picks which HUD object to look in. The result is null when there is no HUD,
// the object is unset or it lacks the component, so callers test it.
template <class Display>
Ref<Display> HudPart(Ref<SceneObject> GameHud::*part) {
    const auto hud = GameHud::Existing();
    const Ref<SceneObject> object = hud ? (*hud).*part : nullptr;
    return object ? object->Get<Display>() : nullptr;
}

void ShowFightHud(bool show) {
    if (const auto hud = GameHud::Existing()) hud->objectsDuringBossFight.ActivateDeactivateObjects(show);
}

void ShowPlayerBar(bool show) {
    if (const auto bar = HudPart<PlayerHealthDisplay>(&GameHud::playerHealthHUD)) bar->DisplayHealthBar(show, false);
}

void HideBossBar() {
    if (const auto bar = HudPart<EnemyBossHealthDisplay>(&GameHud::bossHealthHUD)) bar->HideHealth(true);
}

void ClearMarkedQuest() {
    if (const auto map = MapScreenScript::Existing()) map->ClearMarkedQuest();
}

void Switch(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void TimelineStoryScene::StartTimelineOf(std::string_view name) {
    QuestTimelineContainer* timeline = TimelineNamed(name);
    if (!timeline) return;
    BeforeTimeline(name);
    // The name is copied into the callback, since the caller's text may be gone when the timeline
    // ends. Finishing looks the timeline up again by that copy.
    StartTimeline(*timeline, {this, [this, name = std::string(name)] { TimelineFinishedOf(name); }});
}

void TimelineStoryScene::TimelineFinishedOf(std::string_view name) {
    QuestTimelineContainer* timeline = TimelineNamed(name);
    if (!timeline) return;
    BeforeTimelineFinished(name);
    TimelineFinished(*timeline);
}

void TimelineStoryScene::PlayTheme(std::string_view theme) {
    const auto game = GameManager::Instance();
    // Noted before the pause, because EndTheme brings back only a radio that was on.
    game->isRadioPlayingBefore = game->bgm3D && game->bgm3D->IsPlaying();
    if (game->isRadioPlayingBefore) game->bgm3D->Pause();
    AudioManager::Instance()->PlayBGM(theme, 1, false);
}

void TimelineStoryScene::EndTheme() {
    AudioManager::Instance()->StopBGM(1);
    const auto game = GameManager::Instance();
    if (game->isRadioPlayingBefore && game->bgm3D) game->bgm3D->Unpause();
}

void BossFightStoryScene::StartBossFight(bool isFade) {
    if (!isFade) {
        BossFight();
        return;
    }
    CutsceneFade({this, [this] { BossFight(); }});
}

void BossFightStoryScene::BossFight() {
    const FightStaging staging = Staging();
    Parts parts = FightParts();
    // Counted from zero in each attempt, so a boss felled before a knock-out does not count
    // towards the next try.
    bossDiesCount = 0;
    // The example bypasses PlayTheme, so isRadioPlayingBefore keeps its value; the two endings
    // skip EndTheme for it too.
    if (staging == FightStaging::Example) {
        ClearMarkedQuest();
        GameManager::Instance()->overrideBGM = true;
        AudioManager::Instance()->PlayBGM("Fight Theme", 1, false);
    } else if (staging == FightStaging::EasterEgg) {
        PlayTheme("Fight Theme");
    }
    if (staging == FightStaging::Flag) {
        for (const auto& [boss, start] : parts.bosses) {
            if (boss && start) boss->TeleportToPos(start);
        }
    }
    if (parts.arena) parts.arena->ActivateDeactivateObjects(true);

    const auto player = PlayerScript::Instance();
    if (staging != FightStaging::Example) player->playerHealth->AddHealth(kFightHealth);
    player->playerInteractScript->ClearAllTriggerEvents();
    player->SetPlayerCanMove(false);
    if (parts.playerStart) player->TeleportPlayer(parts.playerStart->Position(), parts.playerStart->Euler());
    player->SetPlayerCanMove(true);

    Switch(parts.stuff, true);
    if (staging != FightStaging::Example) {
        ShowFightHud(true);
        ShowPlayerBar(true);
    }
    // Taking the handler off first leaves it registered once, even when BossFight runs again
    // without an ending in between.
    player->playerHealth->onRespawn.Remove(this, &BossFightStoryScene::BossFightPlayerDies);
    player->playerHealth->onRespawn.Add(this, &BossFightStoryScene::BossFightPlayerDies);

    Switch(parts.trashArea, true);
    if (parts.trashArea) {
        // The lambda holds its own reference to the area, since parts is gone when the delay ends.
        Delay(kTrashAreaSeconds, [trash = parts.trashArea] { trash->SetActive(false); });
    }
}

void BossFightStoryScene::BossDies() {
    const FightStaging staging = Staging();
    // A lone boss ends the fight at once and leaves the count alone. With two, the first death
    // makes it 1 and returns; the second makes it 2 and goes on.
    if (FightParts().bosses.size() > 1 && ++bossDiesCount < 2) return;
    if (staging == FightStaging::Example) {
        // Silently: the cutscene that follows the fade tells the rest.
        const auto quests = QuestManager::Instance();
        for (const std::string_view step : FightSteps()) {
            if (quests->IsCompletedQuestClaimed(step)) continue;
            // The order matters, as AddQuestProgress ignores a step that is not started. An
            // untouched step goes from -1 to 0, then to 1, and is then claimed.
            quests->StartQuest(step);
            quests->AddQuestProgress(step, 1);
            quests->ClaimCompletedQuest(step);
        }
    }

    const auto atBlack = [this, staging] {
        Parts parts = FightParts();
        const auto health = PlayerScript::Instance()->playerHealth;
        if (staging == FightStaging::Chapter || staging == FightStaging::Flag) GameManager::Instance()->PlaySceneBGM();
        Switch(parts.stuff, false);
        // The flag fight raises its event after all the cleanup; the others raise it here, before
        // the HUD and the arena are put away.
        if (staging != FightStaging::Flag && parts.onBossDies) parts.onBossDies->Raise();
        if (staging != FightStaging::Example) ShowFightHud(false);
        HideBossBar();
        if (staging != FightStaging::Example) ShowPlayerBar(false);
        // From here on a respawn is no longer a lost fight and must not reset the steps.
        health->onRespawn.Remove(this, &BossFightStoryScene::BossFightPlayerDies);
        if (staging == FightStaging::EasterEgg) {
            EndTheme();
        } else if (parts.arena) {
            parts.arena->ActivateDeactivateObjects(false);
        }
        GiveBackCleared(parts.trashArea);
        if (staging == FightStaging::Flag && parts.onBossDies) parts.onBossDies->Raise();
    };
    // The screen stays black: the cutscene that the event starts fades it back.
    UIUtilityManager::Instance()->FadeInTransition({.onFadeInDone = {this, atBlack}, .fadeInDur = 0.5f});
}

// Every step is reset before the story is initialized, so no later step still holds progress when
// it starts again at the first. With no steps, only the flag is cleared.
void BossFightStoryScene::ResetFightSteps() {
    const std::vector<std::string_view> steps = FightSteps();
    for (const std::string_view step : steps) ResetQuestProgress(std::string(step));
    isInitialized = false;
    if (!steps.empty()) InitializeStory(std::string(steps.front()));
}

void BossFightStoryScene::InitializeFight() {
    ResetFightSteps();
}

void BossFightStoryScene::BossFightPlayerDies() {
    const FightStaging staging = Staging();
    Parts parts = FightParts();
    ResetFightSteps();
    if (staging != FightStaging::Example) ClearMarkedQuest();

    for (const auto& [boss, start] : parts.bosses) {
        if (!boss) continue;
        boss->InitializeEnemy(true);
        if (start) boss->TeleportToPos(start);
    }
    Switch(parts.stuff, false);
    GiveBackCleared(parts.trashArea);
    // After a loss the arena stays up for another try, except in the easter egg, which puts it
    // away.
    if (parts.arena) parts.arena->ActivateDeactivateObjects(staging != FightStaging::EasterEgg);
    if (staging != FightStaging::Example) {
        ShowFightHud(false);
        EndTheme();
    }
    if (staging == FightStaging::Flag) ShowPlayerBar(false);
    PlayerScript::Instance()->playerHealth->onRespawn.Remove(this, &BossFightStoryScene::BossFightPlayerDies);
}

}  // namespace pundo
