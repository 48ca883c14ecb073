/*
 * Builds the preferences and the local services together from the application's options, and hands
 * them out through static accessors. The accessors look up the Services system in the world, so
 * they need it to be there. Each Run updates the services, which delivers their queued answers,
 * and then checks whether cards are needed.
 */
#include "engine/services/Services.h"

#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/services/ServiceCards.h"
#include "engine/services/local/CardAdverts.h"
#include "engine/services/local/DesktopWebAccess.h"
#include "engine/services/local/FileAnalytics.h"
#include "engine/services/local/FolderCloudStorage.h"
#include "engine/services/local/FolderGallery.h"
#include "engine/services/local/LocalAchievements.h"
#include "engine/services/local/LocalAppStore.h"
#include "engine/services/storage/DataFolder.h"

namespace pundo {

struct Services::Local {
    // Without a pictures folder in the options, a data folder of /d puts the pictures in
    // /d/Pictures.
    explicit Local(const ApplicationOptions& options)
        : folder(options.dataFolder),
          plain(folder, "preferences", Preferences::Protection::Plain),
          encrypted(folder, "saves", Preferences::Protection::Encrypted),
          cloud(options.cloudFolder, folder),
          achievements(folder),
          analytics(folder),
          store(folder, options.version),
          gallery(options.picturesFolder.empty() ? options.dataFolder / "Pictures" : options.picturesFolder),
          web(options.linkOpener) {}

    // Members are built in the order declared here and destroyed in reverse. The folder comes
    // first because the members below are built with it, and Preferences keeps a reference to it
    // for as long as it lives.
    DataFolder folder;
    Preferences plain;
    Preferences encrypted;
    FolderCloudStorage cloud;
    CardAdverts adverts;
    LocalAchievements achievements;
    FileAnalytics analytics;
    LocalAppStore store;
    FolderGallery gallery;
    DesktopWebAccess web;
};

Services::Services() : System({Phase::Input}), local(std::make_unique<Local>(Application::Options())) {}

// Defined here, where Local is complete, because the unique_ptr must know the whole type to delete
// it.
Services::~Services() = default;

Services::Local& Services::Parts() {
    return *World<Services>().local;
}

Preferences& Services::PlainPreferences() {
    return Parts().plain;
}

Preferences& Services::EncryptedPreferences() {
    return Parts().encrypted;
}

CloudStorage& Services::Cloud() {
    return Parts().cloud;
}

AdvertService& Services::Adverts() {
    return Parts().adverts;
}

AchievementService& Services::Achievements() {
    return Parts().achievements;
}

AnalyticsService& Services::Analytics() {
    return Parts().analytics;
}

AppStore& Services::Store() {
    return Parts().store;
}

Gallery& Services::Pictures() {
    return Parts().gallery;
}

WebAccess& Services::Web() {
    return Parts().web;
}

bool Services::IsSecondCopy() {
    return Parts().folder.IsHeldByAnotherCopy();
}

void Services::Run(Phase) {
    // The two Preferences are not services and take no part in the update; values set in them
    // reach the disk when a caller flushes or commits.
    Service* const all[] = {&local->cloud, &local->adverts, &local->achievements, &local->analytics,
                            &local->store, &local->gallery, &local->web};
    for (Service* service : all) service->Update(Time::RealDelta());
    // Comes after the updates, so an advert shown by an answer delivered just now is noticed in
    // the same run.
    ServiceCards::AppearIfNeeded();
}

}  // namespace pundo
