#pragma once

#include "engine/services/AchievementService.h"
#include "engine/services/Preferences.h"

namespace pundo {

// A profile and its achievements, kept in a file of the data folder.
class LocalAchievements : public AchievementService {
public:
    explicit LocalAchievements(const DataFolder& folder);

    void SignIn(ServiceReply reply) override;
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerName() const override;
    std::string PlayerId() const override;
    void Report(const std::string& achievementId, int progress, ServiceReply reply) override;
    int ReportedProgress(const std::string& achievementId) const override;

private:
    Preferences profile;
    bool signedIn = false;
};

}  // namespace pundo
