/*
 * Ties each enemy stat to a string name in its type description, the link by which a named data
 * value finds the member it belongs to.
 */
#include "game/combat/enemies/EnemyStatConfiguration.h"

#include "engine/data/Type.h"

namespace pundo {

void EnemyStatConfiguration::Describe(Type<EnemyStatConfiguration>& type) {
    using Self = EnemyStatConfiguration;
    type.Field("enemyName", &Self::enemyName).Names("text");
    type.Field("healthPoint", &Self::healthPoint);
    type.Field("baseDamage", &Self::baseDamage);
    type.Field("heavyDamage", &Self::heavyDamage);
    type.Field("healPerSecond", &Self::healPerSecond);
    type.Field("attackInterval", &Self::attackInterval);
    type.Field("attackSpeed", &Self::attackSpeed);
    type.Field("isBoss", &Self::isBoss);
}

}  // namespace pundo
