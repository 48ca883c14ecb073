/*
 * Sells skills and turns the bought ones into buff totals that other code can query. The list of
 * bought ids is the source: it is what gets saved, and the totals are rebuilt from it after a
 * purchase or a load, never adjusted in place. A purchase also raises an event for each buff of
 * the new skill, while a load raises none. A section registered at start-up ties the list to the
 * saved game.
 */
#include "game/progression/skills/SkillManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/framework/GameManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/Purchases.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void SkillManager::Describe(Type<SkillManager>& type) {
    type.Field("skillDataList", &SkillManager::skillDataList);
}

void SkillManager::OnFirstFrame() {
    // Covers a save in which all skills are already bought, where no further purchase would
    // trigger the check.
    GameManager::WaitUntilInitialize({this, &SkillManager::CheckAchievementAllSkills});
}

bool SkillManager::BuySkill(SkillIDEnum idEnum) {
    const Ref<SkillData> skill = GetSkillData(idEnum);
    // The null test must come before the dereference. All these refusals come before payment, so
    // they cost the player nothing.
    if (IsSkillUnlocked(idEnum) || !skill || !IsSkillUnlockedRequirementMet(*skill)) return false;
    if (!Purchases::Pay(skill->price)) return false;
    // The id has to be in the list before the totals are rebuilt, because they are computed from
    // it.
    unlockedSkillList.push_back(idEnum);
    CheckAndCalculateStatBuff(*skill);
    CheckAchievementAllSkills();
    Purchases::Conclude();
    return true;
}

std::vector<SkillStatBuff> SkillManager::GetStatBuff(SkillStatBuffTypeEnum type) const {
    // Filters a copy, so the stored totals stay whole.
    std::vector<SkillStatBuff> buffs = totalStatBuff;
    std::erase_if(buffs, [&](const SkillStatBuff& buff) { return buff.type != type; });
    return buffs;
}

float SkillManager::BuffValue(SkillStatBuffTypeEnum type, SkillStatBuffValueType valueType) const {
    const std::vector<SkillStatBuff> buffs = GetStatBuff(type);
    // The totals hold at most one entry for each pair of type and value type, so the first match
    // is the only one.
    const SkillStatBuff* buff = FindBy(buffs, &SkillStatBuff::valueType, valueType);
    return buff ? buff->value : 0;
}

Ref<SkillData> SkillManager::GetSkillData(SkillIDEnum idEnum) const {
    const auto* skill = FindIf(skillDataList, [&](const Ref<SkillData>& data) { return data->skillID == idEnum; });
    return skill ? *skill : nullptr;
}

bool SkillManager::IsSkillUnlocked(SkillIDEnum idEnum) const {
    return Contains(unlockedSkillList, idEnum);
}

bool SkillManager::IsSkillUnlockedRequirementMet(const SkillData& skill) const {
    // An empty requirement list passes as well, since all_of is true for no elements.
    return !skill.requiresPreviousSkillUnlocked ||
           std::ranges::all_of(skill.skillUnlockedRequirement, [&](SkillIDEnum id) { return IsSkillUnlocked(id); });
}

bool SkillManager::IsSkillLevelRequirementMet(const SkillData& skill) const {
    return Ledger::Rank() >= skill.price.businessRankReqToBuy;
}

void SkillManager::CheckAndCalculateStatBuff(const SkillData& skill) {
    // Rebuilding comes first so that a listener asking for the value during the event gets the new
    // one.
    CalculateTotalStatBuff();
    for (const SkillStatBuff& buff : skill.statBuff) OnTotalStatBuffChanged.Raise(buff.type);
}

void SkillManager::CalculateTotalStatBuff() {
    totalStatBuff.clear();
    for (const SkillIDEnum id : unlockedSkillList) {
        const Ref<SkillData> skill = GetSkillData(id);
        if (!skill) continue;
        for (const SkillStatBuff& buff : skill->statBuff) {
            SkillStatBuff* total = FindIf(totalStatBuff, [&](const SkillStatBuff& entry) {
                return entry.type == buff.type && entry.valueType == buff.valueType;
            });
            if (total) {
                // Bought buffs of 5 and 10 percent of one type give 10, not 15. A 3-point buff of
                // that type gets an entry of its own.
                total->value = std::max(total->value, buff.value);
            } else {
                totalStatBuff.push_back(buff);
            }
        }
    }
}

void SkillManager::CheckAchievementAllSkills() const {
    if (IsAllSkillUnlocked()) Ledger::AddAchievement(AchievementGroup::UnlockAllSkills);
}

std::vector<std::string> SkillManager::SaveUnlockedSkills() const {
    std::vector<std::string> names;
    for (const SkillIDEnum id : unlockedSkillList) names.push_back(EnumName(id));
    return names;
}

void SkillManager::LoadUnlockedSkills(const std::vector<std::string>& names) {
    // This manager outlives scenes, and each of them loads the list again.
    unlockedSkillList.clear();
    for (const std::string& name : names) {
        // A name that no longer parses is dropped, and so is also missing from the next save.
        if (const auto id = ParseEnum<SkillIDEnum>(name)) unlockedSkillList.push_back(*id);
    }
    CalculateTotalStatBuff();
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "skills",
    .load =
        [](OfflineDataManager& save) {
            if (const auto skills = SkillManager::Existing()) skills->LoadUnlockedSkills(save.unlockedSkillList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // With no manager present, the list already in the save is left as it is.
            if (auto skills = SkillManager::Existing()) save.unlockedSkillList = skills->SaveUnlockedSkills();
        },
});

}  // namespace

}  // namespace pundo
