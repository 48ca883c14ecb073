/*
 * Shows a skip prompt during a timeline and hands a skip to whoever enabled it. EnableCanvas arms
 * the prompt with a callback; the input action or the described operation raises that callback and
 * then disarms the prompt.
 */
#include "game/quests/timelines/SkipTimelineUiScript.h"

#include "engine/data/Type.h"
#include "game/player/input/InputManager.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {
namespace {

constexpr float kHintSeconds = 5;

}  // namespace

void SkipTimelineUiScript::Describe(Type<SkipTimelineUiScript>& type) {
    type.Field("objToFade", &SkipTimelineUiScript::objToFade);
    type.Operation("SkipTimeline", &SkipTimelineUiScript::SkipTimeline);
}

Ref<SkipTimelineUiScript> SkipTimelineUiScript::OfScreens() {
    return GameUIScreensManager::Instance()->skipTimelineUi->Get<SkipTimelineUiScript>();
}

void SkipTimelineUiScript::EnableCanvas(Callback<> onSkip) {
    // A timer left from an earlier call would hide the new hint before its five seconds are up.
    tweenId.Cancel();
    objToFade.ActivateDeactivateObjects(true);
    tweenId = Delay(kHintSeconds, [this] { objToFade.ActivateDeactivateObjects(false); });
    SetActive(true);
    OnSkipTimeline.RemoveAll();
    OnSkipTimeline.Add(onSkip);
}

void SkipTimelineUiScript::DisableCanvas() {
    SetActive(false);
    OnSkipTimeline.RemoveAll();
}

void SkipTimelineUiScript::SkipTimeline() {
    // Must come before DisableCanvas, which empties the event.
    OnSkipTimeline.Raise();
    DisableCanvas();
}

void SkipTimelineUiScript::OnFrame() {
    if (InputManager::Instance()->skipTimelineAction->Pressed()) SkipTimeline();
}

}  // namespace pundo
