/*
 * Turns photo mode requests into animator parameters; leaving photo mode clears only the flag, so
 * the last pose index stays until ApplyPose sets another.
 */
#include "game/player/PlayerModelController.h"

#include "engine/animation/Animator.h"

namespace pundo {

void PlayerModelController::Describe(Type<PlayerModelController>& type) {
    type.Field("anim", &PlayerModelController::anim).Required();
}

void PlayerModelController::EnterPhotoMode() {
    anim->SetBool("IsPhotoMode", true);
}

void PlayerModelController::ExitPhotoMode() {
    anim->SetBool("IsPhotoMode", false);
}

void PlayerModelController::ApplyPose(int idx) {
    anim->SetInt("PhotoModePoseState", idx);
}

}  // namespace pundo
