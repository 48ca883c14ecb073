/*
 * Turns milestones of the game into named analytics events and records them if the player has
 * agreed. Each Send method builds its event and passes it to Report, which first refreshes the
 * service's consent through PassOnConsent. The trial event follows the same order by itself,
 * because it also logs success. A failed recording leads to a warning and is not tried again.
 */
#include "game/framework/diagnostics/AnalyticsServiceManager.h"

#include "engine/services/Services.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

// The player may give or withdraw consent at any time, so the service is told before each use.
bool PassOnConsent() {
    // Only the value 1 counts as consent; any other number is passed on as a refusal.
    const bool given = OfflineDataManager::Instance()->isSendAnalytics == 1;
    Services::Analytics().SetConsent(given);
    return given;
}

void Report(const AnalyticsEvent& event) {
    if (!PassOnConsent()) return;
    const ServiceResult result = Services::Analytics().Record(event);
    if (!result) Log::Warning("Could not send analytics event {}: {}", event.name, result.error);
}

}  // namespace

void AnalyticsServiceManager::Describe(Type<AnalyticsServiceManager>& type) {
    type.Register();
}

void AnalyticsServiceManager::OnFirstFrame() {
    // The choice is part of the save, so consent is first passed on once that has loaded.
    StartRoutine(WhenSaveLoaded({this, &AnalyticsServiceManager::Init}));
}

void AnalyticsServiceManager::Init() {
    PassOnConsent();
}

void AnalyticsServiceManager::SendRankEvent(int rank) {
    Report({"rankReached", {{"rank", std::to_string(rank)}}});
}

void AnalyticsServiceManager::SendQuestEvent(const std::string& questID) {
    Report({"questCompleted", {{"quest", questID}}});
}

void AnalyticsServiceManager::ToolsUpgradedEvent(const std::string& toolID, int level) {
    // Parameters travel as text, so numbers are converted first: level 3 is sent as "3".
    Report({"toolUpgraded", {{"tool", toolID}, {"level", std::to_string(level)}}});
}

void AnalyticsServiceManager::SendBlueprintUnlockedEvent(const std::string& blueprintID) {
    Report({"blueprintUnlocked", {{"blueprint", blueprintID}}});
}

void AnalyticsServiceManager::SendBlueprintRoomGridUnlockedEvent(int floor, int roomIndex) {
    Report({"roomUnlocked", {{"floor", std::to_string(floor)}, {"room", std::to_string(roomIndex)}}});
}

void AnalyticsServiceManager::SendPCCustomAnalyticsEvent() {
    if (!PassOnConsent()) return;
    const AnalyticsEvent customEvent{"customEvent", {{"testParameterString", "test"}, {"testParameterInt", "6969"}}};
    // The result is declared in the condition so that the else branch can still read its error.
    if (const ServiceResult result = Services::Analytics().Record(customEvent)) {
        Log::Info("PC-only custom analytics event sent!");
    } else {
        Log::Warning("Could not send PC-only analytics event: {}. Is Analytics initialized?", result.error);
    }
}

}  // namespace pundo
