/*
 * Compares the running version with the one stored in the save, and displays the running version.
 * The comparison waits for the save to load, since the stored version is read from it. The two
 * components work independently.
 */
#include "game/framework/menu/VersionChecker.h"

#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/framework/menu/Version.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

void VersionChecker::Describe(Type<VersionChecker>& type) {
    type.Register();
}

void VersionChecker::OnFirstFrame() {
    StartRoutine(WhenSaveLoaded({this, &VersionChecker::Initialize}));
}

void VersionChecker::Initialize() {
    const std::string& lastSaved = OfflineDataManager::Instance()->lastSavedVersion;
    // With no stored version there is nothing to compare, so play goes on.
    if (lastSaved.empty()) return;
    const std::optional<Version> last = Version::Parse(lastSaved);
    // An unreadable version on either side is logged and ends the check without stopping the
    // player.
    if (!last) return Log::Error("!!LAST VERSION NUMBER INCLUDES NON NUMBERS!!");
    const std::optional<Version> current = Version::Parse(Application::Options().version);
    if (!current) return Log::Error("!!CURR VERSION NUMBER INCLUDES NON NUMBERS!!");
    // Running 1.9 on a save from 1.10 gets past this line to the popup, whose callback quits the
    // game.
    if (*current >= *last) return;

    UIUtilityManager::Instance()->ShowPopUpWindow(
        PopUpWindowTypeEnum::Alert, {{.contentStringID = "current-version-smaller-than-last-saved-version-popup"}},
        [] { Application::Quit(); }, true);
}

void VersionTextScript::Describe(Type<VersionTextScript>& type) {
    type.Field("text", &VersionTextScript::text);
}

void VersionTextScript::OnFirstFrame() {
    if (!text) text = Get<Text>();
    if (text) text->SetText("v" + Application::Options().version);
}

}  // namespace pundo
