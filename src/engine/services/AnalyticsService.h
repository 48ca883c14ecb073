#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/Service.h"

namespace pundo {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

// Records events of play, but only between the player's consent and its withdrawal.
class AnalyticsService : public Service {
public:
    virtual void SetConsent(bool given) = 0;
    virtual ServiceResult Record(const AnalyticsEvent& event) = 0;
};

}  // namespace pundo
