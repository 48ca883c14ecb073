#pragma once

#include <vector>

namespace pundo {

template <class T>
class Type;

enum class SkillType { Undefined, JumpSmash, AreaDOT, ProjectileDOT, Charge, ConeDOT };

// One of a boss's skills, as its data gives it.
struct SkillConfig {
    static void Describe(Type<SkillConfig>& type);

    SkillType type = SkillType::Undefined;
    bool needChargeToCast = false;
    float castingDuration = 0;  // seconds of charging or casting
    float skillRadius = 0;      // metres
    float skillDuration = 0;    // seconds the area stays
    int skillDamage = 0;        // of one blow
    int dotDamage = 0;          // of each tick
};

// Skills in a fixed order. After the last it starts again at the first.
struct SkillCastingSequence {
    static void Describe(Type<SkillCastingSequence>& type);

    void InitializeSequece();
    void GetNextSequence();
    SkillType Current() const;

    std::vector<SkillType> sequences;
    int currentSequence = 0;  // index into sequences
    bool isInitialize = false;
    bool isSequenceFinish = false;
};

}  // namespace pundo
