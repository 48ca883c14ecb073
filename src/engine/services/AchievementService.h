#pragma once

#include <string>

#include "engine/services/Service.h"

namespace pundo {

// The player's profile with the platform, and the achievements reported to it.
class AchievementService : public Service {
public:
    virtual void SignIn(ServiceReply reply) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string PlayerName() const = 0;
    virtual std::string PlayerId() const = 0;

    // Progress is in per cent, and never goes back.
    virtual void Report(const std::string& achievementId, int progress, ServiceReply reply) = 0;
    virtual int ReportedProgress(const std::string& achievementId) const = 0;
};

}  // namespace pundo
