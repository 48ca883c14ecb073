#include "game/customisation/name/InteractionChangeName.h"

#include "engine/core/Format.h"

#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void InteractionChangeName::Describe(Type<InteractionChangeName>& type) {
    type.Base<TriggerEventBaseClass>();
}

void InteractionChangeName::Execute() {
    UIUtilityManager::Instance()->ShowPopUpWindowTextBox({
        .titleStringID = "mainmenu-popup-input-name-text",
        .inputFillText = OfflineDataManager::Instance()->playerName,
        .OnOkBtnClicked = {this, &InteractionChangeName::Rename},
        .okBtnStringID = "general_ok",
        .cancelBtnStringID = "general-cancel",
        .lockInputAndPauseGame = true,
    });
}

// As in the main menu, a player always has a name: a blank one is refused and the old one stays.
void InteractionChangeName::Rename(const std::string& name) {
    if (Trim(name).empty()) return Refuse("main-menu-name-empty");
    OfflineDataManager::Instance()->playerName = name;
}

void PlayerNameGetter::Describe(Type<PlayerNameGetter>& type) {
    type.Field("nameText", &PlayerNameGetter::nameText).Required();
}

void PlayerNameGetter::OnFirstFrame() {
    // As every other place that shows it: a typed tag stays text, and a long name is cut short.
    nameText->SetStringIDText("player-room",
                              {{"{player-name}", ShownName(OfflineDataManager::Instance()->playerName)}});
}

}  // namespace pundo
