/*
 * Steers two aim joints, head and body, through their target lists and weights. Targets say where
 * to look and weights how strongly, and they are set separately. When a player is noticed, the
 * camera becomes the only target and the weight fades in; on leaving, the weight fades out and the
 * target stays. Each joint has its own tween, so head and body can fade independently.
 */
#include "game/customers/presentation/NPCRigSystem.h"

#include "engine/animation/AimJoint.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerScript.h"

namespace pundo {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.25f;

}  // namespace

void NPCRigSystem::Describe(Type<NPCRigSystem>& type) {
    type.Field("headConstraint", &NPCRigSystem::headConstraint).Required();
    type.Field("bodyConstraint", &NPCRigSystem::bodyConstraint).Required();
    type.Field("onlyHead", &NPCRigSystem::onlyHead);
    type.Field("onlyBody", &NPCRigSystem::onlyBody);
    type.Field("useCustomWeight", &NPCRigSystem::useCustomWeight);
    type.Field("headWeight", &NPCRigSystem::headWeight);
    type.Field("bodyWeight", &NPCRigSystem::bodyWeight);
    type.Operation("SetOnlyOneTarget",
                   [](NPCRigSystem& rig, Ref<SceneObject> target) { rig.SetOnlyOneTarget(target); });
    type.Operation("RiggingHeadAnimation", &NPCRigSystem::RiggingHeadAnimation);
    type.Operation("RiggingBodyAnimation", &NPCRigSystem::RiggingBodyAnimation);
    type.Operation("RiggingBodyHeadAnimation", &NPCRigSystem::RiggingBodyHeadAnimation);
    type.Operation("EnableHeadRigging", &NPCRigSystem::EnableHeadRigging);
    type.Operation("DisableHeadRigging", &NPCRigSystem::DisableHeadRigging);
    type.Operation("EnableBodyRigging", &NPCRigSystem::EnableBodyRigging);
    type.Operation("DisableBodyRigging", &NPCRigSystem::DisableBodyRigging);
    type.Operation("SetPlayerDetection", &NPCRigSystem::SetPlayerDetection);
    type.Operation("PlayerTriggerEnter", &NPCRigSystem::PlayerTriggerEnter);
    type.Operation("PlayerTriggerExit", &NPCRigSystem::PlayerTriggerExit);
}

void NPCRigSystem::OnFirstFrame() {
    // Whatever was set before the first frame is overridden: detection starts switched on, with
    // both weights at 0.
    disablePlayerDetection = false;
    DisableHeadRigging();
    DisableBodyRigging();
}

// Replaces the whole list on both joints, whereas AddMoreTarget appends without looking for
// duplicates. An object added twice has two entries, and RemoveATarget erases both.
void NPCRigSystem::SetOnlyOneTarget(Ref<SceneObject> target, float defaultWeight) {
    for (const auto& constraint : {headConstraint, bodyConstraint}) constraint->targets = {{target, defaultWeight}};
}

void NPCRigSystem::AddMoreTarget(Ref<SceneObject> target, float defaultWeight) {
    for (const auto& constraint : {headConstraint, bodyConstraint}) {
        constraint->targets.push_back({target, defaultWeight});
    }
}

void NPCRigSystem::RemoveATarget(Ref<SceneObject> target) {
    for (const auto& constraint : {headConstraint, bodyConstraint}) {
        std::erase_if(constraint->targets, [&](const AimJoint::Target& entry) { return entry.object == target; });
    }
}

void NPCRigSystem::RiggingHeadAnimation(bool reverse) {
    Fade(headConstraint, tweenIDHead, headWeight, reverse);
}

void NPCRigSystem::RiggingBodyAnimation(bool reverse) {
    Fade(bodyConstraint, tweenIDBody, bodyWeight, reverse);
}

void NPCRigSystem::RiggingBodyHeadAnimation(bool reverse) {
    RiggingBodyAnimation(reverse);
    RiggingHeadAnimation(reverse);
}

void NPCRigSystem::EnableHeadRigging() {
    headConstraint->weight = DefaultWeight;
}

void NPCRigSystem::DisableHeadRigging() {
    headConstraint->weight = MinWeight;
}

void NPCRigSystem::EnableBodyRigging() {
    bodyConstraint->weight = DefaultWeight;
}

void NPCRigSystem::DisableBodyRigging() {
    bodyConstraint->weight = MinWeight;
}

void NPCRigSystem::PlayerTriggerEnter() {
    if (disablePlayerDetection) return;
    const auto player = PlayerScript::Existing();
    // The main camera is used only when there is no player.
    const Ref<Camera> eyes = player ? player->dialogueCameraComponent : Camera::Main();
    SetOnlyOneTarget(eyes ? eyes->Object() : nullptr);
    FadeForPlayer(false);
}

void NPCRigSystem::PlayerTriggerExit() {
    // With detection switched off, leaving does not fade anything out either, so a weight set from
    // elsewhere is kept.
    if (!disablePlayerDetection) FadeForPlayer(true);
}

void NPCRigSystem::FadeForPlayer(bool reverse) {
    // Despite their names the two flags do not exclude each other: with both set, body and head
    // fade; with neither, nothing does.
    if (onlyBody) RiggingBodyAnimation(reverse);
    if (onlyHead) RiggingHeadAnimation(reverse);
}

void NPCRigSystem::Fade(Ref<AimJoint> constraint, Tween& tween, float customWeight, bool reverse) {
    // Two fades writing the same weight would fight, so the earlier one is cancelled. The new one
    // starts at the weight reached so far: a player leaving at 0.6 causes a fade from 0.6 to 0,
    // still over 0.25 seconds.
    tween.Cancel();
    // A custom weight applies only to fading in; fading out ends at MinWeight.
    const float to = reverse ? MinWeight : useCustomWeight ? customWeight : DefaultWeight;
    tween = Tween::Value(Object(), constraint->weight, to, reverse ? kFadeOutSeconds : kFadeInSeconds,
                         {constraint, [constraint](float weight) { constraint->weight = weight; }});
}

}  // namespace pundo
