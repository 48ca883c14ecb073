/*
 * Shows and hides a canvas while keeping hold of at most one pending close. Opening or hiding
 * cancels that wait, so an old close cannot shut a bar that has just been opened again.
 */
#include "game/events/aura/AuraCanvas.h"

#include "engine/scene/Component.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void AuraCanvas::Open(const Ref<SceneObject>& canvas, const Ref<AnimationOpenClose>& anim) {
    if (!canvas) return;
    closing.Cancel();
    Tween::CancelAll(canvas);
    canvas->SetActive(true);
    if (anim) anim->AnimationOpen();
}

void AuraCanvas::Hide(const Ref<SceneObject>& canvas) {
    if (!canvas) return;
    closing.Cancel();
    Tween::CancelAll(canvas);
    canvas->SetActive(false);
}

void AuraCanvas::CloseLater(Component& owner, const Ref<SceneObject>& canvas, const Ref<AnimationOpenClose>& anim,
                            float delay) {
    if (!canvas || !canvas->IsActiveSelf()) return;
    Tween::CancelAll(canvas);
    closing.Cancel();
    // The wait belongs to the owner's object, so cancelling the canvas's tweens does not reach it;
    // the handle is kept to cancel it separately.
    closing =
        Tween::Delay(owner.Object(), delay,
                     {canvas, [canvas, anim] {
                          if (!anim) return canvas->SetActive(false);
                          anim->AnimationClose({.OnDoneAnimating = {canvas, [canvas] { canvas->SetActive(false); }}});
                      }});
}

}  // namespace pundo
