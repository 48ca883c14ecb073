/*
 * Paces one blow at a time: Choose picks it and loads the caller's timer, Due runs that timer down
 * only while the target is in reach, and Impact clears the choice so that Choose can pick again.
 */
#include "game/combat/enemies/MeleeCycle.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/enemies/EnemyBaseClass.h"

namespace pundo {

void MeleeCycle::Choose(float heavyAttackChance, float attackTime, float& timer) {
    if (_isAttackTypeSet) return;
    // With a chance of 30, the draws 0 to 29 give a heavy blow and 30 to 99 a light one.
    _attackType = heavyAttackChance > static_cast<float>(Random::Int(0, 100)) ? 1 : 0;
    _isAttackTypeSet = true;
    timer = attackTime;
}

bool MeleeCycle::Due(bool targetInRange, float& timer) const {
    if (!targetInRange) return false;
    if (timer <= 0) return _isAttackTypeSet;
    timer -= Time::Delta();
    return timer <= 0;
}

void MeleeCycle::Impact(EnemyBaseClass& enemy) {
    if (enemy.IsDead()) return;
    if (enemy.DistanceToTarget() < enemy.distanceToTarget) enemy.DealDamage();
    _isAttackTypeSet = false;
    _canFlinched = true;
}

}  // namespace pundo
