/*
 * Runs the bob's animator while its speed, set by CameraBobAnims, is not zero, and otherwise fades
 * the offsets that CameraControl reads.
 */
#include "game/player/controller/view/CameraRootAnimations.h"

#include "engine/animation/Animator.h"
#include "game/player/controller/GameUtils.h"

namespace pundo {

void CameraRootAnimations::Describe(Type<CameraRootAnimations>& type) {
    type.Field("animator", &CameraRootAnimations::animator).Required();
    type.Field("revertSpeed", &CameraRootAnimations::revertSpeed);
    type.Field("camPosAnim", &CameraRootAnimations::camPosAnim);
    type.Field("camAngleAnim", &CameraRootAnimations::camAngleAnim);
}

void CameraRootAnimations::OnFrame() {
    animator->SetEnabled(!GameUtils::IsZero(animator->speed));
    if (animator->IsEnabled()) return;
    // A running animator writes these offsets itself, so the fade waits until it is off.
    for (Vec3* offset : {&camPosAnim, &camAngleAnim}) *offset = Lerp(*offset, Vec3(0), revertSpeed * Time::Delta());
}

}  // namespace pundo
