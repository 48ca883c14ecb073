/*
 * Describes a skill's data and steps through an ordered list of skills. InitializeSequece rewinds
 * to the first entry and GetNextSequence moves on by one; the index does not wrap by itself.
 */
#include "game/combat/skills/SkillConfig.h"

#include "engine/data/Type.h"

namespace pundo {

void SkillConfig::Describe(Type<SkillConfig>& type) {
    using Self = SkillConfig;
    type.Field("type", &Self::type);
    type.Field("needChargeToCast", &Self::needChargeToCast);
    type.Field("castingDuration", &Self::castingDuration);
    type.Field("skillRadius", &Self::skillRadius);
    type.Field("skillDuration", &Self::skillDuration);
    type.Field("skillDamage", &Self::skillDamage);
    type.Field("dotDamage", &Self::dotDamage);
}

void SkillCastingSequence::Describe(Type<SkillCastingSequence>& type) {
    type.Field("sequences", &SkillCastingSequence::sequences);
}

void SkillCastingSequence::InitializeSequece() {
    currentSequence = 0;
    isInitialize = true;
    isSequenceFinish = sequences.size() <= 1;
}

void SkillCastingSequence::GetNextSequence() {
    ++currentSequence;
    // True while the last entry is current, not after it: with three skills it turns true at index
    // 2.
    isSequenceFinish = currentSequence >= static_cast<int>(sequences.size()) - 1;
}

SkillType SkillCastingSequence::Current() const {
    // An empty list or an index past the end gives Undefined instead of reading outside the
    // vector.
    if (currentSequence < 0 || currentSequence >= static_cast<int>(sequences.size())) return SkillType::Undefined;
    return sequences[currentSequence];
}

}  // namespace pundo
