/*
 * Shows the objects that belong to the player's language and hides those of the others. Enabling
 * starts a wait for the save; once it is loaded, FollowLanguage subscribes to language changes and
 * applies the current language at once.
 */
#include "game/framework/localisation/GameObjectLanguageActivator.h"

#include "game/framework/WhenSaveLoaded.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void LanguageGameobject::Describe(Type<LanguageGameobject>& type) {
    type.Field("language", &LanguageGameobject::language).Required();
    type.Field("objectsToActivate", &LanguageGameobject::objectsToActivate);
}

void GameObjectLanguageActivator::Describe(Type<GameObjectLanguageActivator>& type) {
    type.Field("languageGameobjectList", &GameObjectLanguageActivator::languageGameobjectList);
}

void GameObjectLanguageActivator::OnEnable() {
    waitForSave = StartRoutine(WhenSaveLoaded({this, &GameObjectLanguageActivator::FollowLanguage}));
}

void GameObjectLanguageActivator::OnDisable() {
    // Without this the wait could still end later and subscribe a disabled component.
    waitForSave.Stop();
    if (const auto save = OfflineDataManager::Existing()) save->onLanguagedChanged.RemoveOwner(this);
}

void GameObjectLanguageActivator::FollowLanguage() {
    OfflineDataManager::Instance()->onLanguagedChanged.Add(this, &GameObjectLanguageActivator::SetObjects);
    SetObjects();
}

void GameObjectLanguageActivator::SetObjects() {
    Language shown = OfflineDataManager::Instance()->languageUsed;
    // A language without an entry falls back to English: with entries for English and German,
    // French shows the English objects. With no English entry either, the objects of all entries
    // are hidden.
    if (!FindBy(languageGameobjectList, &LanguageGameobject::language, shown)) shown = Language::English;
    for (const LanguageGameobject& entry : languageGameobjectList)
        SetAllActive(entry.objectsToActivate, entry.language == shown);
}

}  // namespace pundo
