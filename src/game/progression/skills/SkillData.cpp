/*
 * Binds the members of a skill and of its buffs to the names they have in the game's data. The
 * skill's id is the one field marked as required, since purchases and lookups find a skill by it.
 */
#include "game/progression/skills/SkillData.h"

#include "engine/data/Type.h"

namespace pundo {

void SkillStatBuff::Describe(Type<SkillStatBuff>& description) {
    description.Field("type", &SkillStatBuff::type);
    description.Field("valueType", &SkillStatBuff::valueType);
    description.Field("value", &SkillStatBuff::value);
}

void SkillData::Describe(Type<SkillData>& type) {
    type.Field("skillID", &SkillData::skillID).Required();
    type.Field("skillLevel", &SkillData::skillLevel);
    // A text id, not the text itself; the skill screen looks it up and fills in the first buff's
    // value.
    type.Field("skillDesc", &SkillData::skillDesc).Names("text");
    type.Field("skillIconSprite", &SkillData::skillIconSprite);
    type.Field("iconColor", &SkillData::iconColor);
    type.Field("requiresPreviousSkillUnlocked", &SkillData::requiresPreviousSkillUnlocked);
    type.Field("skillUnlockedRequirement", &SkillData::skillUnlockedRequirement);
    type.Field("price", &SkillData::price);
    type.Field("statBuff", &SkillData::statBuff);
}

}  // namespace pundo
