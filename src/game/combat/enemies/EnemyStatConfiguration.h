#pragma once

#include <string>

#include "engine/data/Asset.h"

namespace pundo {

// What one kind of enemy is made of.
class EnemyStatConfiguration : public Asset {
public:
    static void Describe(Type<EnemyStatConfiguration>& type);

    std::string enemyName;  // a text id, shown on the boss panel
    int healthPoint = 0;
    int baseDamage = 0;
    int heavyDamage = 0;
    int healPerSecond = 0;
    float attackInterval = 0;  // seconds, divided by the speed
    float attackSpeed = 1;
    bool isBoss = false;  // its health shows on the HUD instead of above its head
};

}  // namespace pundo
