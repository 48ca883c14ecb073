#include "game/ui/animation/AnimationOpenClose.h"

#include "engine/ui/UiGroup.h"

namespace pundo {

void AnimationOpenClose::Describe(Type<AnimationOpenClose>& type) {
    type.Field("open", &AnimationOpenClose::AnimOpen);
    type.Field("close", &AnimationOpenClose::AnimClose);
    type.Field("target", &AnimationOpenClose::TargetGameObject);
    type.Field("deactivateOnClose", &AnimationOpenClose::_isDeactivateOnAnimClose);
    type.Operation("AnimationOpen", [](AnimationOpenClose& anim) { anim.AnimationOpen(); });
    type.Operation("AnimationClose", [](AnimationOpenClose& anim) { anim.AnimationClose(); });
    type.Operation("ButtonAnimationOpen", &AnimationOpenClose::ButtonAnimationOpen);
    type.Operation("ButtonAnimationClose", &AnimationOpenClose::ButtonAnimationClose);
    type.Operation("InstantClose", [](AnimationOpenClose& anim) { anim.InstantClose(true); });
}

void AnimationOpenClose::OpenAll(const List& anims, Callback<> onDone) {
    if (anims.empty()) onDone();
    for (const auto& anim : anims) anim->AnimationOpen({.OnDoneAnimating = std::exchange(onDone, {})});
}

void AnimationOpenClose::CloseAll(const List& anims, Callback<> onDone) {
    if (anims.empty()) onDone();
    for (const auto& anim : anims) anim->AnimationClose({.OnDoneAnimating = std::exchange(onDone, {})});
}

// Each step cuts short the one under way, whose end then never comes: its flag goes with it.
void AnimationOpenClose::AnimationOpen(AnimationEvents events) {
    _isAnimatingOpen = true;
    _isAnimatingClose = false;
    TakeInputAgain();
    Play(AnimOpen, std::move(events));
}

void AnimationOpenClose::AnimationClose(AnimationEvents events) {
    _isAnimatingClose = true;
    _isAnimatingOpen = false;
    FadesOut() ? LetInputThrough() : TakeInputAgain();
    Play(AnimClose, std::move(events));
}

bool AnimationOpenClose::FadesOut() const {
    return AnimClose.AnimationTypeEnum == AnimationType::Alpha && AnimClose.ValueTo && AnimClose.ValueTo->value.x <= 0;
}

// What is going away is pressed no more: a press in its last frames goes to what lies under it, as the pad's focus
// does. The group is kept rather than the target, so that it is let go even if the target has gone meanwhile; its own
// settings are left alone, so that whatever someone else sets on it meanwhile stands.
void AnimationOpenClose::LetInputThrough() {
    TakeInputAgain();
    leavingGroup = Target()->Get<UiGroup>();
    if (leavingGroup) leavingGroup->SetLeaving(true);
}

void AnimationOpenClose::TakeInputAgain() {
    if (const Ref<UiGroup> group = std::exchange(leavingGroup, nullptr)) group->SetLeaving(false);
}

void AnimationOpenClose::Play(const TweenAnimationData& step, AnimationEvents events) {
    const auto finish = [this, done = events.OnDoneAnimating, thisStep = ++stepsStarted] {
        // Faded out wholly, the group catches nothing anyway, and is ready for whatever shows it again.
        if (thisStep == stepsStarted) TakeInputAgain();
        done();
        // The callback may have started the next step, whose flags must stand.
        if (thisStep == stepsStarted) _isAnimatingOpen = _isAnimatingClose = false;
    };
    events.OnDoneAnimating = {this, finish};
    TweenAnimationController::AnimateWithEvents(Target(), step, std::move(events), true);
}

void AnimationOpenClose::ButtonAnimationOpen() {
    SetActive(true);
    AnimationOpen();
}

void AnimationOpenClose::ButtonAnimationClose() {
    const auto hide = [this] {
        if (_isDeactivateOnAnimClose) SetActive(false);
    };
    AnimationClose({.OnDoneAnimating = {this, hide}});
}

void AnimationOpenClose::InstantClose(bool cancelObj, bool cancelCallOnComplete) {
    if (cancelObj) {
        _isAnimatingOpen = _isAnimatingClose = false;
        TakeInputAgain();
    }
    AnimClose.InstanteChangeValueTo(Target(), cancelObj, cancelCallOnComplete);
}

void AnimationOpenClose::OnDestroy() {
    if (IsAnimating()) Tween::CancelAll(Target());
    TakeInputAgain();
}

}  // namespace pundo
