/*
 * Hands the talking state to the animator and draws a new variant number with each call, whether
 * talking starts or stops.
 */
#include "game/customers/presentation/TalkingNPCScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace pundo {
namespace {

constexpr int kTalkingVariants = 4;

}  // namespace

void TalkingNPCScript::Describe(Type<TalkingNPCScript>& type) {
    type.Field("anim", &TalkingNPCScript::anim);
    type.Operation("SetTalkingAnim", &TalkingNPCScript::SetTalkingAnim);
}

void TalkingNPCScript::SetTalkingAnim(bool isTalking) {
    if (!anim) anim = Get<Animator>();
    if (!anim) return;
    anim->SetBool("talking", isTalking);
    // The upper bound is excluded, so 4 variants give 0 to 3.
    anim->SetInt("talkingRandom", Random::Int(0, kTalkingVariants));
}

}  // namespace pundo
