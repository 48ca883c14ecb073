/*
 * Keeps a player's identifier and achievement progress in one preferences store. SignIn must
 * succeed before Report accepts anything, while reading progress needs no sign-in.
 */
#include "engine/services/local/LocalAchievements.h"

#include <algorithm>

namespace pundo {

namespace {

constexpr const char* kPlayerIdKey = "player";

std::string ProgressKey(const std::string& achievementId) {
    return "achievement/" + achievementId;
}

}  // namespace

LocalAchievements::LocalAchievements(const DataFolder& folder)
    : profile(folder, "achievements", Preferences::Protection::Plain) {}

void LocalAchievements::SignIn(ServiceReply reply) {
    Request(
        [this] {
            // The identifier is made once and kept for later runs. If it cannot be stored, the
            // player stays signed out.
            auto result = PlayerId().empty() ? profile.Commit({{kPlayerIdKey, RandomIdentifier()}}) : ServiceResult{};
            signedIn = static_cast<bool>(result);
            return result;
        },
        std::move(reply));
}

std::string LocalAchievements::PlayerName() const {
    // An empty identifier leaves just "Player ".
    return "Player " + PlayerId().substr(0, 4);
}

std::string LocalAchievements::PlayerId() const {
    return profile.Text(kPlayerIdKey);
}

void LocalAchievements::Report(const std::string& achievementId, int progress, ServiceReply reply) {
    Request(
        [this, achievementId, progress]() -> ServiceResult {
            if (!signedIn) return {"the player is not signed in"};
            // Progress is capped at 100 and never falls: after 60, a report of 40 stores 60 again,
            // and one of 140 stores 100.
            const int best = std::max(std::min(progress, 100), ReportedProgress(achievementId));
            return profile.Commit({{ProgressKey(achievementId), std::to_string(best)}});
        },
        std::move(reply));
}

int LocalAchievements::ReportedProgress(const std::string& achievementId) const {
    return profile.Int(ProgressKey(achievementId));
}

}  // namespace pundo
