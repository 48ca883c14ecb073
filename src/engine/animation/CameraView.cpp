/*
 * Mixes two camera views and writes one to a camera; the far clip is not blended but comes from
 * the target view at once.
 */
#include "engine/animation/CameraView.h"

#include "engine/render/Camera.h"

namespace pundo {

CameraView CameraView::Blend(const CameraView& from, const CameraView& to, float t) {
    t = SmoothStep(0, 1, t);
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t), to.farClip};
}

void CameraView::ApplyTo(Camera& camera) const {
    camera.Object()->SetPose(position, rotation);
    camera.fieldOfView = fieldOfView;
    if (farClip > 0) camera.farClip = farClip;
}

}  // namespace pundo
