/*
 * Signs the player in to the platform's achievement service and reports unlocked achievements to
 * it. Both calls hand over a callback, and their outcome is only logged, so callers learn nothing
 * of a failure.
 */
#include "game/framework/MobileAchievementManager.h"

#include "engine/services/Services.h"

namespace pundo {

void MobileAchievementManager::Describe(Type<MobileAchievementManager>& type) {
    type.Operation("SignInPlayer", &MobileAchievementManager::SignInPlayer);
}

void MobileAchievementManager::SignInPlayer() {
    Log::Info("Starting authentication...");
    Services::Achievements().SignIn({this, &MobileAchievementManager::OnAuthStatusChange});
}

void MobileAchievementManager::OnAuthStatusChange(const ServiceResult& result) {
    if (!result) return Log::Info("Authentication failed: {}", result.error);
    const AchievementService& service = Services::Achievements();
    Log::Info("Auth status: {}", service.IsSignedIn() ? "signed in" : "signed out");
    // A request that succeeded can still leave nobody signed in, so the state is asked for
    // separately before the player's name and identifier are read.
    if (!service.IsSignedIn()) return;
    Log::Info("Signed in as {}", service.PlayerName());
    Log::Info("Player Identifier: {}", service.PlayerId());
}

void MobileAchievementManager::UnlockAchievement(const std::string& achievementId) {
    if (!Services::Achievements().IsSignedIn()) return Log::Info("Player must be authenticated");
    // The id is captured by copy, because the caller's string may be gone by the time the result
    // arrives.
    const auto logOutcome = [achievementId](const ServiceResult& result) {
        result ? Log::Info("Achievement {} unlocked!", achievementId)
               : Log::Info("Achievement failed: {}", result.error);
    };
    Services::Achievements().Report(achievementId, 100, {this, logOutcome});
}

}  // namespace pundo
