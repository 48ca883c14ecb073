#include "game/quests/story/SkipTimelineUiScript.h"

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

void SkipTimelineUiScript::Show(Callback<> onSkip) {
    GameUIScreensManager::Instance()->skipTimelineUi->Get<SkipTimelineUiScript>()->EnableCanvas(std::move(onSkip));
}

void SkipTimelineUiScript::Hide() {
    GameUIScreensManager::Instance()->skipTimelineUi->Get<SkipTimelineUiScript>()->DisableCanvas();
}

void SkipTimelineUiScript::EnableCanvas(Callback<> onSkip) {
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
    OnSkipTimeline.Raise();
    DisableCanvas();
}

void SkipTimelineUiScript::OnFrame() {
    if (InputManager::Instance()->skipTimelineAction->Pressed()) SkipTimeline();
}

}  // namespace pundo
