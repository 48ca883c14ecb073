#pragma once

#include <string>

#include "engine/data/Asset.h"

namespace pundo {

// What one kind of enemy is made of.
class EnemyStatConfiguration : public Asset {
public:
    static void Describe(Type<EnemyStatConfiguration>& type);

    std::string enemyName;     // a text id, shown on the boss panel
    int healthPoint = 0;       // health points
    int baseDamage = 0;        // health points a hit takes
    int heavyDamage = 0;       // health points a heavy hit takes
    int healPerSecond = 0;     // health points a second
    float attackInterval = 0;  // seconds, divided by the speed
    float attackSpeed = 1;     // a multiplier; 1 is the usual pace
    bool isBoss = false;       // its health shows on the HUD instead of above its head
};

}  // namespace pundo
