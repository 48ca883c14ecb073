/*
 * Counts each cooldown's timer up from 0 to its duration. LoadCooldowns() has to run first, even
 * with nothing saved, because it marks the cooldowns as ready and starts the routine that ticks
 * them. StartCooldown() then locks one, and Tick() unlocks it again. The section registered at the
 * end carries the timers to and from the saved game.
 */
#include "game/framework/CooldownManager.h"

#include "game/framework/scenes/SceneLoadManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void CooldownData::Describe(Type<CooldownData>& type) {
    type.Field("cooldownID", &CooldownData::cooldownID).Required();
    type.Field("cooldownDur", &CooldownData::cooldownDur);
}

void CooldownManager::Describe(Type<CooldownManager>& type) {
    type.Field("cooldownUpdateDelay", &CooldownManager::cooldownUpdateDelay);
    type.Field("cooldowns", &CooldownManager::cooldowns);
    type.Operation("StartCooldown", &CooldownManager::StartCooldown);
}

void CooldownManager::LoadCooldowns(const std::vector<CooldownSaveData>& saved) {
    // A repeated load would reset running timers and start a second routine, which would tick at
    // double speed.
    if (std::exchange(hasLoaded, true)) return;
    for (CooldownData& cooldown : cooldowns) {
        // Every cooldown starts as done, so one that the save does not mention is ready for use.
        cooldown.timer = cooldown.cooldownDur;
        cooldown.isCooldownDone = true;
    }
    for (const CooldownSaveData& record : saved) {
        // A record whose id is no longer configured is dropped.
        if (CooldownData* cooldown = FindCooldown(record.cooldownID)) {
            cooldown->timer = record.timer;
            // Worked out from the present duration, not saved: a timer of 45 is still running
            // against a duration of 60, but done if that has been cut to 30.
            cooldown->isCooldownDone = record.timer >= cooldown->cooldownDur;
        }
    }
    StartRoutine(RunCooldowns());
}

std::vector<CooldownSaveData> CooldownManager::SaveCooldowns() const {
    std::vector<CooldownSaveData> saved;
    for (const CooldownData& cooldown : cooldowns) saved.push_back({cooldown.cooldownID, cooldown.timer});
    return saved;
}

void CooldownManager::StartCooldown(const std::string& id) {
    if (CooldownData* cooldown = FindCooldown(id)) {
        // Starting one that is already running begins it anew.
        cooldown->timer = 0;
        cooldown->isCooldownDone = false;
    }
}

bool CooldownManager::IsCooldownDone(const std::string& id) {
    const CooldownData* cooldown = FindCooldown(id);
    return cooldown && cooldown->isCooldownDone;
}

float CooldownManager::GetRemainingCooldown(const std::string& id) {
    const CooldownData* cooldown = FindCooldown(id);
    // With a duration of 60 and a timer of 45, 15 seconds are left.
    return cooldown ? cooldown->cooldownDur - cooldown->timer : -1;
}

CooldownData* CooldownManager::FindCooldown(const std::string& id) {
    return FindBy(cooldowns, &CooldownData::cooldownID, id);
}

Routine CooldownManager::RunCooldowns() {
    while (true) {
        // The timers stand still while the loading screen is up, but the routine keeps waiting and
        // looking.
        if (!SceneLoadManager::IsLoadingScreenUp()) Tick();
        co_await Seconds(cooldownUpdateDelay);
    }
}

void CooldownManager::Tick() {
    for (CooldownData& cooldown : cooldowns) {
        if (cooldown.isCooldownDone || cooldown.timer >= cooldown.cooldownDur) continue;
        // Adds the set delay, not measured time, so a cooldown ends on a whole tick: 1.2 seconds
        // at a delay of 0.5 passes 0.5 and 1.0 and is done at 1.5.
        cooldown.timer += cooldownUpdateDelay;
        cooldown.isCooldownDone = cooldown.timer >= cooldown.cooldownDur;
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "cooldowns",
    .load =
        [](OfflineDataManager& save) {
            if (const auto cooldowns = CooldownManager::Existing()) cooldowns->LoadCooldowns(save.cooldownsList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // In a scene without a manager the list in the save is left as it was, so its
            // cooldowns are not lost.
            if (auto cooldowns = CooldownManager::Existing()) save.cooldownsList = cooldowns->SaveCooldowns();
        },
});

}  // namespace

}  // namespace pundo
