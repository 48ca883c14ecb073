/*
 * Counts how many holders each standing warning has and looks up how it is shown. AddNotify() and
 * RemoveNotify() change the list first and refresh the HUD mark afterwards, because the mark reads
 * the count back from here. TellEventEnded() uses the same configurations to name an event in a
 * passing notice.
 */
#include "game/events/warnings/PermanentNotifyManager.h"

#include "game/events/warnings/PermanentPopupNotifyHUD.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void PermanentNotifConfig::Describe(Type<PermanentNotifConfig>& type) {
    type.Field("notifID", &PermanentNotifConfig::notifID).Required();
    type.Field("notifIcon", &PermanentNotifConfig::notifIcon);
    type.Field("notifNameID", &PermanentNotifConfig::notifNameID).Names("text");
    type.Field("notifDescriptionID", &PermanentNotifConfig::notifDescriptionID).Names("text");
}

void PermanentNotifyManager::Describe(Type<PermanentNotifyManager>& type) {
    type.Field("notifConfigs", &PermanentNotifyManager::notifConfigs);
}

void PermanentNotifyManager::AddNotify(PermanentNotifID id) {
    // Two thieves that raise the same warning share one entry with a count of 2. The first removal
    // leaves 1 and the warning stands; the second erases it.
    if (NotifContainerData* standing = FindBy(notifData, &NotifContainerData::notifID, id)) {
        ++standing->NotifCount;
    } else {
        notifData.push_back({id, 1});
    }
    PermanentPopupNotifyHUD::RefreshCurrent();
}

void PermanentNotifyManager::RemoveNotify(PermanentNotifID id) {
    const auto standing = std::ranges::find(notifData, id, &NotifContainerData::notifID);
    if (standing == notifData.end()) return;
    if (--standing->NotifCount <= 0) notifData.erase(standing);
    PermanentPopupNotifyHUD::RefreshCurrent();
}

bool PermanentNotifyManager::IsNotifyCurrentlyShowing(PermanentNotifID id) const {
    return FindBy(notifData, &NotifContainerData::notifID, id) != nullptr;
}

const PermanentNotifConfig* PermanentNotifyManager::GetNotifConfig(PermanentNotifID id) const {
    // The pointer leads into notifConfigs, so it is good only while that list stays unchanged.
    return FindBy(notifConfigs, &PermanentNotifConfig::notifID, id);
}

void TellEventEnded(PermanentNotifID warning, EventEnding how) {
    // Indexed by the value of EventEnding, so the order here must match that enum.
    static constexpr const char* kTexts[] = {"event-end-seen-off", "event-end-did-harm", "event-end-gone"};
    const auto warnings = PermanentNotifyManager::Existing();
    const PermanentNotifConfig* config = warnings ? warnings->GetNotifConfig(warning) : nullptr;
    // Without a manager, a configuration or a name there is nothing to put in for {name}, so no
    // notice is given.
    if (!config || config->notifNameID.empty()) return;
    Notify(kTexts[static_cast<int>(how)], {.substituteText = {SubstituteText::OfText("{name}", config->notifNameID)}});
}

}  // namespace pundo
