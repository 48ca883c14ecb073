#pragma once

#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/progression/skills/SkillData.h"

namespace pundo {

// The skills that the player has bought, and the total of their buffs. Buffs never add up: the largest of a kind wins.
class SkillManager : public SingletonSceneSpecific<SkillManager> {
public:
    static void Describe(Type<SkillManager>& type);

    bool BuySkill(SkillIDEnum idEnum);

    // One entry for each kind of value that some bought skill has.
    std::vector<SkillStatBuff> GetStatBuff(SkillStatBuffTypeEnum type) const;
    // The value of one such entry; 0 without it.
    float BuffValue(SkillStatBuffTypeEnum type, SkillStatBuffValueType valueType) const;

    Ref<SkillData> GetSkillData(SkillIDEnum idEnum) const;
    bool IsSkillUnlocked(SkillIDEnum idEnum) const;
    bool IsAllSkillUnlocked() const { return unlockedSkillList.size() == skillDataList.size(); }
    bool IsSkillUnlockedRequirementMet(const SkillData& skill) const;
    bool IsSkillLevelRequirementMet(const SkillData& skill) const;
    void CheckAndCalculateStatBuff(const SkillData& skill);

    std::vector<std::string> SaveUnlockedSkills() const;
    void LoadUnlockedSkills(const std::vector<std::string>& names);

    Event<SkillStatBuffTypeEnum> OnTotalStatBuffChanged;

private:
    void OnFirstFrame() override;
    void CalculateTotalStatBuff();
    void CheckAchievementAllSkills() const;

    std::vector<Ref<SkillData>> skillDataList;
    std::vector<SkillIDEnum> unlockedSkillList;  // in the order bought
    std::vector<SkillStatBuff> totalStatBuff;
};

}  // namespace pundo
