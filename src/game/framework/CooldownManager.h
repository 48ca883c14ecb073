#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"

namespace pundo {

struct CooldownSaveData;

// A timer that locks an activity for a while after it was used.
struct CooldownData {
    static void Describe(Type<CooldownData>& type);

    std::string cooldownID;
    float cooldownDur = 0;  // seconds
    float timer = 0;        // seconds since it was started
    bool isCooldownDone = false;
};

// Runs the cooldowns in game time. They are saved, so quitting does not end one.
class CooldownManager : public SingletonSceneSpecific<CooldownManager> {
public:
    static void Describe(Type<CooldownManager>& type);

    // Only the first call counts.
    void LoadCooldowns(const std::vector<CooldownSaveData>& saved);
    std::vector<CooldownSaveData> SaveCooldowns() const;

    void StartCooldown(const std::string& id);
    // An unknown cooldown is never done, and has -1 seconds left.
    bool IsCooldownDone(const std::string& id);
    float GetRemainingCooldown(const std::string& id);
    CooldownData* FindCooldown(const std::string& id);

private:
    Routine RunCooldowns();
    void Tick();

    float cooldownUpdateDelay = 0.5f;  // seconds between ticks
    std::vector<CooldownData> cooldowns;
    bool hasLoaded = false;
};

}  // namespace pundo
