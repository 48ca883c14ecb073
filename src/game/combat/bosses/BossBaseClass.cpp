/*
 * Holds the parts of a boss fight that its kinds have in common: a timer that says when a skill
 * may be cast, the choice of that skill, and the chase. SkillTimerCountdown raises a flag when the
 * time is up, ChooseASkill names the next skill, and CastSkill passes it to a virtual method that
 * is empty in this class. Clearing the flag and refilling the timer for the next round are left to
 * the kind.
 */
#include "game/combat/bosses/BossBaseClass.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "game/combat/EnemyBossHealthDisplay.h"
#include "game/combat/bosses/AnimationControllerBoss.h"
#include "game/combat/enemies/EnemyStatConfiguration.h"
#include "game/combat/skills/SkillAreas.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

void BossBaseClass::Describe(Type<BossBaseClass>& type) {
    using Self = BossBaseClass;
    type.Base<EnemyBaseClass>();
    type.Field("bossAnimator", &Self::bossAnimator);
    type.Field("HasBuffEffect", &Self::HasBuffEffect);
    type.Field("useBuffInterval", &Self::useBuffInterval);
    type.Field("debuffStunnDuration", &Self::debuffStunnDuration);
    type.Field("InitializeOnEnable", &Self::InitializeOnEnable);
    type.Field("skillTimerRange", &Self::skillTimerRange);
    type.Field("skills", &Self::skills);
    type.Field("useSequencialSkillCast", &Self::useSequencialSkillCast);
    type.Field("skillCastSequence", &Self::skillCastSequence);
    type.Field("AOETarget", &Self::AOETarget);
    type.Field("coneAreaTarget", &Self::coneAreaTarget);
    type.Operation("Stunned", &Self::Stunned);
}

// Each kind's first initialisation starts its attack.
void BossBaseClass::OnEnable() {
    if (InitializeOnEnable) InitializeEnemy(false);
}

float BossBaseClass::GetSkillTimer() const {
    return Random::Real(skillTimerRange.x, skillTimerRange.y);
}

void BossBaseClass::SkillTimerCountdown() {
    if (!skillCounterActive || _skillTimer <= 0) return;
    _skillTimer -= Time::Delta();
    // Raised on the frame that crosses 0; after that the test above returns until _skillTimer is
    // set again.
    if (_skillTimer <= 0) _canCastSkill = true;
}

SkillType BossBaseClass::ChooseASkill() {
    if (!useSequencialSkillCast) return RollSkill();
    SkillCastingSequence& sequence = skillCastSequence;
    // After the last skill the order starts over, rather than reading past its end.
    if (!sequence.isInitialize || sequence.isSequenceFinish) {
        sequence.InitializeSequece();
    } else {
        sequence.GetNextSequence();
    }
    return sequence.Current();
}

SkillType BossBaseClass::RollSkill() const {
    // With no skills there is nothing to index, and CastSkill ignores Undefined.
    if (skills.empty()) return SkillType::Undefined;
    return skills[Random::Int(0, static_cast<int>(skills.size()))].type;
}

const SkillConfig* BossBaseClass::GetSkillConfig(SkillType skillType) const {
    for (const SkillConfig& config : skills) {
        // The first match wins, and the pointer is good only while the list is not changed.
        if (config.type == skillType) return &config;
    }
    return nullptr;
}

bool BossBaseClass::IsChargableSkill(SkillType skill) const {
    const SkillConfig* config = GetSkillConfig(skill);
    // A skill that the boss lacks counts as one that needs no charge.
    return config && config->needChargeToCast;
}

void BossBaseClass::CastSkill(SkillType skill) {
    switch (skill) {
        case SkillType::JumpSmash: return SkillJumpSmash();
        case SkillType::AreaDOT: return SkillAreaDOT();
        case SkillType::ProjectileDOT: return SkillProjectileDOT();
        case SkillType::Charge: return SkillCharge();
        case SkillType::ConeDOT: return SkillConeAreaDOT();
        case SkillType::Undefined: return;
    }
}

void BossBaseClass::OpenBossPanel() const {
    if (!stat || !stat->isBoss) return;
    // A missing HUD or panel is no error; the call then ends without showing anything.
    const auto hud = GameHud::Existing();
    if (!hud || !hud->bossHealthHUD) return;
    if (const auto panel = hud->bossHealthHUD->Get<EnemyBossHealthDisplay>()) panel->DisplayHealth();
}

float BossBaseClass::ChaseTarget() {
    // At exactly distanceToTarget the boss still follows; only a shorter distance stops it.
    if (DistanceToTarget() < distanceToTarget) {
        targetInRange = true;
        StopMoving(false);
        return 0;
    }
    targetInRange = false;
    // Repeated calls let a running follow go on rather than starting it anew each time.
    if (!setDestinationCoroutine.IsRunning()) SetDestinationToTarget(target);
    return 2;
}

void BossBaseClass::FaceTarget() {
    if (target) LookAtTarget(*target);
}

void BossBaseClass::DealAbilityDamage(int abilityDamage) {
    // This is the boss's own health, not the player's.
    if (health <= 0) return;
    PlayerScript::Instance()->playerHealth->ReduceHealth(static_cast<float>(abilityDamage), false);
}

}  // namespace pundo
