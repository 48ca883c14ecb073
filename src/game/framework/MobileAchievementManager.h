#pragma once

#include <string>

#include "game/framework/Singleton.h"

namespace pundo {

struct ServiceResult;

// The game's one point of contact with the platform's achievements.
class MobileAchievementManager : public Singleton<MobileAchievementManager> {
public:
    static void Describe(Type<MobileAchievementManager>& type);

    void SignInPlayer();
    // When nobody is signed in the report is dropped, not kept for later.
    void UnlockAchievement(const std::string& achievementId);

private:
    void OnAuthStatusChange(const ServiceResult& result);
};

}  // namespace pundo
