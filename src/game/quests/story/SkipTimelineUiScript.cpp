/*
 * Shows the HUD's skip button and keeps the one action it will run. A press of the input action
 * goes through SkipTimeline, which puts the button away before running that action.
 */
#include "game/quests/story/SkipTimelineUiScript.h"

#include "engine/input/InputAction.h"
#include "game/framework/input/InputManager.h"
#include "game/quests/QuestsHud.h"

namespace pundo {

namespace {

constexpr float kHintSeconds = 5;

Ref<SkipTimelineUiScript> SceneButton() {
    const auto hud = QuestsHud::OfHud();
    return hud && hud->skipTimelineUi ? hud->skipTimelineUi->Get<SkipTimelineUiScript>() : nullptr;
}

}  // namespace

void SkipTimelineUiScript::Describe(Type<SkipTimelineUiScript>& type) {
    using Self = SkipTimelineUiScript;
    type.Field("objToFade", &Self::objToFade);
    type.Operation("SkipTimeline", &Self::SkipTimeline);
}

void SkipTimelineUiScript::Show(Callback<> onSkip) {
    if (const auto button = SceneButton()) button->EnableCanvas(std::move(onSkip));
}

void SkipTimelineUiScript::Hide() {
    if (const auto button = SceneButton()) button->DisableCanvas();
}

void SkipTimelineUiScript::EnableCanvas(Callback<> onSkip) {
    // Without this, a timer from an earlier showing would cut the new hints short: shown at 0 s
    // and again at 3 s, they would go at 5 s instead of 8 s.
    tweenId.Cancel();
    objToFade.ActivateDeactivateObjects(true);
    tweenId = Delay(kHintSeconds, [this] { objToFade.ActivateDeactivateObjects(false); });
    OnSkipTimeline = std::move(onSkip);
    SetActive(true);
}

void SkipTimelineUiScript::DisableCanvas() {
    SetActive(false);
    OnSkipTimeline = {};
}

void SkipTimelineUiScript::SkipTimeline() {
    // Copied first because DisableCanvas empties the field.
    const Callback<> skip = OnSkipTimeline;
    DisableCanvas();
    skip();
}

void SkipTimelineUiScript::OnFrame() {
    if (InputManager::Instance()->skipTimelineAction->Pressed()) SkipTimeline();
}

}  // namespace pundo
