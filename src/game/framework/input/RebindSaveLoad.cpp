/*
 * Loads the player's key overrides as JSON from the preferences when created, then writes the
 * whole set back each time the bindings change.
 */
#include "game/framework/input/RebindSaveLoad.h"

#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "engine/services/Services.h"
#include "game/framework/input/InputManager.h"
#include "game/save/SaveFailureNotice.h"

namespace pundo {
namespace {

constexpr std::string_view kPreferenceKey = "rebinds";

}  // namespace

void RebindSaveLoad::Describe(Type<RebindSaveLoad>& type) {
    type.Field("actions", &RebindSaveLoad::actions).Required();
    type.Field("allBindReferences", &RebindSaveLoad::allBindReferences);
}

Ref<RebindSaveLoad> RebindSaveLoad::Instance() {
    return InputManager::Instance()->Get<RebindSaveLoad>();
}

void RebindSaveLoad::OnLoadBindings() {
    const std::string json = Services::PlainPreferences().Text(kPreferenceKey);
    // Nothing stored leaves the bindings as they are.
    if (!json.empty()) actions->LoadOverrides(json);
}

void RebindSaveLoad::OnSaveBindings() {
    Preferences& preferences = Services::PlainPreferences();
    preferences.Set(kPreferenceKey, actions->OverridesAsJson());
    const ServiceResult stored = preferences.Flush();
    if (!stored) Log::Warning("The key bindings could not be saved: {}", stored.error);
    // Success is passed on here as well as failure, unlike in the log above.
    NoteSaveResult(stored, SaveStore::Preferences);
}

void RebindSaveLoad::OnCreate() {
    // Loading before subscribing keeps the load itself from triggering a save.
    OnLoadBindings();
    // Keys are mostly changed in the menu or the tutorial, where no save would follow.
    actions->onBindingsChanged.Add(this, &RebindSaveLoad::OnSaveBindings);
}

}  // namespace pundo
