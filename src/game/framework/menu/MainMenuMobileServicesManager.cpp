/*
 * Asks the store whether an update is available, and the answer picks one of two paths: the update
 * prompt, or a possible review request. The review path reads claimed quests and marker strings
 * from the saved data, so that data must be there when the answer arrives. New markers go into the
 * same data.
 */
#include "game/framework/menu/MainMenuMobileServicesManager.h"

#include "engine/services/Services.h"
#include "game/framework/localisation/Localize.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

struct ReviewMoment {
    const char* savedMarker;
    const char* afterQuest;
};

constexpr ReviewMoment kReviewMoments[] = {{"rate-1", "tutorial-blueprint-3"}, {"rate-2", "tutorial-staff-2"}};

}  // namespace

void MainMenuMobileServicesManager::Describe(Type<MainMenuMobileServicesManager>& type) {
    type.Register();
}

void MainMenuMobileServicesManager::Init() {
    Services::Store().CheckForUpdate(
        {this, [this](bool available) { available ? OfferUpdate() : AskForReviewIfDue(); }});
}

bool MainMenuMobileServicesManager::IsQuestCompleted(std::string_view questID) {
    // A quest that is missing from the saved list counts as not completed.
    const Quest_Data* quest = FindBy(OfflineDataManager::Instance()->questDataList, &Quest_Data::questID, questID);
    return quest && quest->isClaimed;
}

void MainMenuMobileServicesManager::OfferUpdate() {
    Log::Info("A new update is available!");
    Services::Store().ShowUpdatePrompt({
        .title = Localize("main-menu-update-title"),
        .message = Localize("main-menu-update-desc"),
        .onProgress = [](float progress) { Log::Info("Update download progress : {}", progress); },
        .onDone =
            [](const ServiceResult& result) {
                if (!result) Log::Warning("Failed to update: {}", result.error);
            },
    });
}

void MainMenuMobileServicesManager::AskForReviewIfDue() {
    if (!Services::Store().CanRequestReview()) return;
    std::vector<std::string>& markers = OfflineDataManager::Instance()->genericSavedStringList;
    // Only the first moment without a marker is considered, so the table's order matters: if just
    // tutorial-staff-2 is claimed, nothing is asked, as rate-1 still waits for
    // tutorial-blueprint-3.
    const ReviewMoment* next =
        FindIf(kReviewMoments, [&](const auto& moment) { return !Contains(markers, moment.savedMarker); });
    if (!next || !IsQuestCompleted(next->afterQuest)) return;
    // The moment is used up here, whatever comes of the request.
    markers.emplace_back(next->savedMarker);
    Services::Store().RequestReview();
}

}  // namespace pundo
