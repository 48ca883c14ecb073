/*
 * Skips the clock to the other half of the day behind a black screen. Execute refuses during the
 * tutorial or off a sleeping place; otherwise FadeThrough blocks the controls and runs Sleep at
 * full black, which jumps the clock and starts WakeUp. SleepDaySkipToNight takes the same fade but
 * ends with the jump, so it completes no sleep quest and does not raise OnPlayerSleep.
 */
#include "game/business_day/clock/OnTriggerInteractSleep.h"

#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/utility/EntityEnumFlag.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

// For hours of 7 and 19 the clock lands on 7.01 or 19.01, just inside the new half.
constexpr float kJustAfter = 0.01f;  // hours
constexpr float kRayReach = 10;
constexpr int kFramesToSettle = 3;  // for the clock to raise its events

void JumpPast(float hour) {
    DayNightManager::Instance()->timeOfDay = hour + kJustAfter;
}

}  // namespace

void OnTriggerInteractSleep::Describe(Type<OnTriggerInteractSleep>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("raycastLayerMask", &OnTriggerInteractSleep::raycastLayerMask);
    type.Operation("SleepDaySkipToNight", &OnTriggerInteractSleep::SleepDaySkipToNight);
}

void OnTriggerInteractSleep::Execute() {
    TriggerEventBaseClass::Execute();
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first");
    if (!CheckRaycastAreaTidur()) return Refuse("cant-sleep-here");
    FadeThrough({this, &OnTriggerInteractSleep::Sleep});
}

bool OnTriggerInteractSleep::CheckRaycastAreaTidur() const {
    // Starts above the bed's origin, so a surface level with it can still be hit, and follows the
    // bed's own down rather than the world's.
    const RayHit hit = Physics::Raycast({Position() + kUp, -Object()->Up()}, kRayReach, raycastLayerMask);
    return hit && EntityEnumFlag::IsOn(*hit.object, EntityEnum::SleepArea);
}

void OnTriggerInteractSleep::SleepDaySkipToNight() {
    FadeThrough([] { JumpPast(DayNightManager::Instance()->nightStartsDayEnds); });
}

void OnTriggerInteractSleep::FadeThrough(Callback<> atFullBlack) {
    PlayerScript::Instance()->SetControls(false);
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = std::move(atFullBlack),
                                                  .onFadeOutDone = [] { PlayerScript::Instance()->SetControls(true); },
                                                  .fadeInDur = 1,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = 1});
}

void OnTriggerInteractSleep::Sleep() {
    const auto clock = DayNightManager::Instance();
    JumpPast(clock->IsNight() ? clock->dayStartsNightEnds : clock->nightStartsDayEnds);
    StartRoutine(WakeUp());
}

Routine OnTriggerInteractSleep::WakeUp() {
    // The clock notices the jump in its own OnFrame, so sleep quests and listeners wait until the
    // new half, and after a night the new day, has been announced.
    for (int frame = 0; frame < kFramesToSettle; ++frame) co_await EndOfFrame();
    QuestManager::Instance()->CompleteCurrentSleepQuests();
    GameManager::Instance()->OnPlayerSleep.Raise();
}

}  // namespace pundo
