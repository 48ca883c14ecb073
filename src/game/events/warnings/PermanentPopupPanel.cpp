/*
 * Fills the panel of warnings from PermanentNotifyManager, with one pooled row for each
 * configuration gathered. OpenMenu() builds the rows through ShowNotify(), and nothing else does,
 * so a warning raised while the panel is open appears at the next opening. CloseMenu() brings the
 * phone back if the panel was opened from it.
 */
#include "game/events/warnings/PermanentPopupPanel.h"

#include "engine/ui/Image.h"
#include "game/devices/phone/SmartphoneSystem.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

void PermanentPopupEntry::Describe(Type<PermanentPopupEntry>& type) {
    type.Field("popupIcon", &PermanentPopupEntry::popupIcon).Required();
    type.Field("popupName", &PermanentPopupEntry::popupName).Required();
    type.Field("popupDescription", &PermanentPopupEntry::popupDescription).Required();
}

void PermanentPopupEntry::SetupPopup(const PermanentNotifConfig& config) {
    popupIcon->SetSprite(config.notifIcon);
    popupName->SetStringID(config.notifNameID);
    popupDescription->SetStringID(config.notifDescriptionID);
}

void PermanentPopupPanel::Describe(Type<PermanentPopupPanel>& type) {
    type.Base<AnimatedScreen>();
    type.Field("popupEntryTemplate", &PermanentPopupPanel::popupEntryTemplate).Required();
    type.Field("entryRoot", &PermanentPopupPanel::entryRoot).Required();
    type.Field("allClearNote", &PermanentPopupPanel::allClearNote).Required();
}

void PermanentPopupPanel::OpenMenu() {
    // Cleared at each opening, so a flag left from before cannot bring up the phone. This is why
    // SetOpenedViaSmartphone() has to come after OpenMenu().
    _openedViaSmartphone = false;
    AnimatedScreen::OpenMenu();
    ShowNotify();
}

void PermanentPopupPanel::CloseMenu() {
    AnimatedScreen::CloseMenu();
    // Reads and clears the flag in one step, so a second close does not open the phone again.
    if (std::exchange(_openedViaSmartphone, false)) SmartphoneSystem::OfPlayer()->OpenSmartphone();
}

void PermanentPopupPanel::ShowNotify() {
    const auto warnings = PermanentNotifyManager::Instance();
    // Holds pointers into the manager's own list, not copies. The row setup below captures this
    // vector by reference, so it is valid only while this method runs.
    std::vector<const PermanentNotifConfig*> configs;
    for (const NotifContainerData& standing : warnings->GetNotifyData()) {
        const PermanentNotifConfig* config = warnings->GetNotifConfig(standing.notifID);
        if (!config) break;
        configs.push_back(config);
    }
    allClearNote->SetActive(warnings->NotifyCount() == 0);
    rows.Show(Count(configs), popupEntryTemplate, entryRoot,
              [&](int i, PermanentPopupEntry& row) { row.SetupPopup(*configs[i]); });
}

}  // namespace pundo
