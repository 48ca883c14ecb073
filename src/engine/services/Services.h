#pragma once

#include <memory>

#include "engine/scene/System.h"
#include "engine/services/AchievementService.h"
#include "engine/services/AdvertService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AppStore.h"
#include "engine/services/CloudStorage.h"
#include "engine/services/Gallery.h"
#include "engine/services/Preferences.h"
#include "engine/services/WebAccess.h"

namespace pundo {

// The way to the platform: Services::PlainPreferences().Text("rebinds"), Services::Adverts().Load(...).
class Services : public System {
public:
    Services();
    ~Services() override;

    static Preferences& PlainPreferences();
    static Preferences& EncryptedPreferences();
    static CloudStorage& Cloud();
    static AdvertService& Adverts();
    static AchievementService& Achievements();
    static AnalyticsService& Analytics();
    static AppStore& Store();
    static Gallery& Pictures();
    static WebAccess& Web();

    // Another running copy of the game holds the data folder, so this one writes nothing there.
    static bool IsSecondCopy();

    void Run(Phase phase) override;

private:
    struct Local;
    static Local& Parts();

    std::unique_ptr<Local> local;
};

}  // namespace pundo
