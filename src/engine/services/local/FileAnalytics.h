#pragma once

#include "engine/services/AnalyticsService.h"

namespace pundo {

class DataFolder;

// Analytics as one line for each event in a file of the data folder. Nothing is sent anywhere.
class FileAnalytics : public AnalyticsService {
public:
    explicit FileAnalytics(const DataFolder& folder) : folder(folder) {}

    void SetConsent(bool given) override { consent = given; }
    ServiceResult Record(const AnalyticsEvent& event) override;

private:
    const DataFolder& folder;
    bool consent = false;
};

}  // namespace pundo
