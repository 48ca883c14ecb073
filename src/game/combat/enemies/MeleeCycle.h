#pragma once

namespace pundo {

class EnemyBaseClass;

// The fist fight that the thug and the melee bosses share: a light or a heavy blow chosen on entering the stance,
// thrown when the attack time has run out in reach, landing at the clip's impact moment, and only then open to a
// flinch. Each enemy keeps one and calls it from its own states.
struct MeleeCycle {
    // Unless a blow is already chosen: heavy with that chance in percent, and the attack time starts.
    void Choose(float heavyAttackChance, float attackTime, float& timer);
    // True on the frame that the chosen blow is to be thrown.
    bool Due(bool targetInRange, float& timer) const;
    // The clip's impact moment: the blow lands on a target within reach, and the enemy may flinch again.
    void Impact(EnemyBaseClass& enemy);
    bool Heavy() const { return _attackType == 1; }

    int _attackType = 0;  // 0 light, 1 heavy
    bool _isAttackTypeSet = false;
    bool _canFlinched = false;  // false until the first impact moment
};

}  // namespace pundo
