#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/animation/TweenAnimationController.h"

namespace pundo {

class UiGroup;

// How a panel, pop-up or part of the HUD appears and disappears. Starting either one stops the other for good. While it
// fades out, its group takes neither the pointer nor the pad's focus, which go at once to what it uncovers.
class AnimationOpenClose : public Component {
public:
    using List = std::vector<Ref<AnimationOpenClose>>;

    static void Describe(Type<AnimationOpenClose>& type);

    // For a screen made of several: they play together, and the first one calls back.
    static void OpenAll(const List& anims, Callback<> onDone = {});
    static void CloseAll(const List& anims, Callback<> onDone = {});

    // AnimationClose({.OnDoneAnimating = {this, &Shop::Hide}})
    void AnimationOpen(AnimationEvents events = {});
    void AnimationClose(AnimationEvents events = {});
    // These also switch the component's object on before opening, and off after closing.
    void ButtonAnimationOpen();
    void ButtonAnimationClose();
    void InstantClose(bool cancelObj = false, bool cancelCallOnComplete = false);

    bool IsAnimating() const { return _isAnimatingOpen || _isAnimatingClose; }
    bool IsAnimatingOpen() const { return _isAnimatingOpen; }
    bool IsAnimatingClose() const { return _isAnimatingClose; }
    float AnimOpenDur() const { return AnimOpen.Duration; }
    float AnimCloseDur() const { return AnimClose.Duration; }

    Ref<SceneObject> TargetGameObject;  // the component's own object unless set
    TweenAnimationData AnimOpen;
    TweenAnimationData AnimClose;

private:
    void OnDestroy() override;
    Ref<SceneObject> Target() const { return TargetGameObject ? TargetGameObject : Object(); }
    void Play(const TweenAnimationData& step, AnimationEvents events);
    bool FadesOut() const;
    void LetInputThrough();
    void TakeInputAgain();

    bool _isDeactivateOnAnimClose = true;
    bool _isAnimatingOpen = false;
    bool _isAnimatingClose = false;
    int stepsStarted = 0;       // a count, so that only the last step's end gives input back
    Ref<UiGroup> leavingGroup;  // the target's, while it fades out
};

}  // namespace pundo
