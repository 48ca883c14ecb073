#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "engine/ui/UiQueries.h"
#include "game/combat/HospitalManager.h"
#include "game/combat/bosses/BossBaseClass.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

constexpr int kMostParts = 40;      // cutscenes, talks and rewards that one step may set going
constexpr float kQuiet = 2.5f;      // s with nothing under way, after which a step has set nothing more going
constexpr float kCutscene = 40;     // s, the longest that a cutscene plays
constexpr float kLoading = 40;      // s, for a scene to be loaded
constexpr float kKnockOut = 90;     // s of standing in a fight before it is lost
constexpr float kWalkSeconds = 60;  // across the town
constexpr const char* kGoToHospital = "Dead Screen/Window/Buttons/Yes";

bool InTimeline() {
    return GameInputManager::Instance()->IsInTimelineCutscene();
}

bool InTalk() {
    return GameInputManager::Instance()->IsInDialogueCutscene();
}

// It is shown, and nothing that holds it is still fading or sliding in.
bool IsPressable(std::string_view name) {
    const Ref<SceneObject> widget = Scenes::FindObject(name);
    if (!widget || !widget->IsActive() || !Ui::PressPoint(*widget)) return false;
    for (Ref<SceneObject> holder = widget; holder; holder = holder->Parent()) {
        if (Tween::AnyOn(holder)) return false;
    }
    return true;
}

// Walks and uses things: nothing holds the player.
bool IsFree() {
    const auto player = PlayerScript::Existing();
    return player && player->CanHandsAct() && !GameUIScreensManager::Instance()->IsScreenOpen() &&
           !GameInputManager::Instance()->IsInCutscene() && !IsTipShown();
}

// The loading screen has gone, and the player is free in the new scene.
bool IsLoaded() {
    return !SceneLoadManager::IsLoadingScreenUp() && !UIUtilityManager::Instance()->loaderScreenGO->IsActive() &&
           IsFree();
}

}  // namespace

void Stallkeeper::TalkTo(const Target& person, int answer) {
    const Ref<SceneObject> who = person.Object();
    if (!who || !who->IsActive()) throw DriverError(fmt::format("'{}' is not about", person.Name()));
    // From in front, as one walks up to someone; a wall there, and from wherever they can be reached.
    driver.sprint = true;
    PastTips([&] {
        try {
            driver.WalkTo(who->Position() + who->Forward(), 0.5f, kWalkSeconds);
        } catch (const DriverError&) {
            if (IsTipShown()) throw;
            driver.WalkTo(who, 1.4f, kWalkSeconds);
        }
    });
    driver.sprint = false;
    const Ref<SceneObject> eyes = who->FindChild("Eyes");
    driver.LookAt(eyes ? eyes : who);
    driver.Press("Interact");
    Listen(answer);
}

void Stallkeeper::WalkInto(const Target& zone) {
    const Ref<SceneObject> place = zone.Object();
    if (!place || !place->IsActive()) throw DriverError(fmt::format("'{}' is not open", zone.Name()));
    driver.sprint = true;
    PastTips([&] { driver.WalkTo(Target(place->Position()), 0.4f, kWalkSeconds); });
    driver.sprint = false;
    driver.WaitUntil(
        "the zone takes the player", [&] { return InTimeline() || InTalk() || !place->IsActive(); }, 5);
}

void Stallkeeper::SeeStoryThrough(int answer) {
    const auto underWay = [] { return InTimeline() || InTalk() || IsPressable("Claim Rewards") || !IsFree(); };
    for (int part = 0; part < kMostParts; ++part) {
        if (!driver.WaitAtMost(kQuiet, underWay)) return;
        if (IsTipShown()) {
            ReadTips();
        } else if (InTalk()) {
            Listen(answer);
        } else if (IsPressable("Claim Rewards")) {
            ClaimRewards();
        } else if (GameUIScreensManager::Instance()->IsCurrent("storyEndScreen")) {
            CloseTheStoryEnd();
        } else if (InTimeline()) {
            onSight("cutscene");
            driver.WaitUntil(
                "the cutscene ends", [] { return !InTimeline(); }, kCutscene);
        } else {
            // A fade, or the view on its way back to the player.
            driver.WaitUntil(
                "the story goes on",
                [] { return InTimeline() || InTalk() || IsPressable("Claim Rewards") || IsFree(); }, kCutscene);
        }
    }
    throw DriverError("the story never let the player go");
}

void Stallkeeper::FightBosses(const Target& fight) {
    const Ref<SceneObject> arena = fight.Object();
    if (!arena || !arena->IsActive()) throw DriverError(fmt::format("no fight is under way at '{}'", fight.Name()));
    const std::vector<Ref<BossBaseClass>> bosses = arena->GetAllInChildren<BossBaseClass>();
    if (bosses.empty()) throw DriverError(fmt::format("nobody fights at '{}'", fight.Name()));
    if (!ChooseTool("Baton")) throw DriverError("the tool wheel holds no baton");
    onSight("fight");
    // The fade to black begins as the last of them falls.
    bool won = false;
    const FrameHook lastBlow(app, [&] {
        if (won || !std::ranges::all_of(bosses, [](const auto& boss) { return !boss || boss->IsDead(); })) return;
        won = true;
        onSight("won");
    });
    for (const Ref<BossBaseClass>& boss : bosses) {
        StrikeDown(boss->Object(), [boss] { return boss->IsDead(); });
        if (!boss->IsDead()) throw DriverError(fmt::format("{} is still on his feet", boss->Object()->Name()));
    }
}

void Stallkeeper::GetKnockedOut() {
    driver.WaitUntil(
        "the player is knocked out", [] { return PlayerScript::Instance()->playerHealth->isDead(); }, kKnockOut);
    driver.WaitUntil(
        "the way to the hospital is offered", [] { return IsPressable(kGoToHospital); }, 10);
    onSight("knocked out");
    driver.Tap(kGoToHospital);
}

void Stallkeeper::AwaitTheWard() {
    driver.WaitUntil(
        "the player wakes in the ward", [] { return HospitalManager::Existing() && IsLoaded(); }, kLoading);
    onSight("ward");
}

void Stallkeeper::LeaveHospital() {
    driver.Use("Way Out");
    driver.WaitUntil(
        "the town is back", [] { return !HospitalManager::Existing() && IsLoaded() && IsFadeOver(); }, kLoading);
}

}  // namespace pundo
