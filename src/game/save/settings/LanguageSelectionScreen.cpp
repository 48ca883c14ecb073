/*
 * Builds one tab per language, stores a pressed language at once and tells the opener when the
 * screen closes. The tabs are made on the first opening and reused later, when just the tick is
 * refreshed from OfflineDataManager. Closing takes one of two paths: the main menu confirms the
 * first-run choice, or the settings screen raises its language event.
 */
#include "game/save/settings/LanguageSelectionScreen.h"

#include "engine/ui/widgets/Button.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/settings/SettingsScript.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {

void LanguageSelectionScreen::Describe(Type<LanguageSelectionScreen>& type) {
    type.Base<AnimatedScreen>();
    type.Field("languageGrid", &LanguageSelectionScreen::languageGrid).Required();
    type.Field("languageGridParent", &LanguageSelectionScreen::languageGridParent).Required();
    type.Field("isMainMenu", &LanguageSelectionScreen::isMainMenu);
}

void LanguageSelectionScreen::OpenMenu() {
    AnimatedScreen::OpenMenu();
    // Must come before the tab lookup below: until Init has run once there are no tabs, and it
    // also sets marked.
    Init();
    // The pad and the arrow keys start on the language that is ticked, not on the button below the list.
    if (const Ref<UITabButton> ticked = languageGridList[static_cast<int>(marked)]) ticked->GetButton()->Focus();
}

void LanguageSelectionScreen::CloseMenu() {
    AnimatedScreen::CloseMenu();
    if (isMainMenu) {
        MainMenuManager::Instance()->ConfirmLanguage();
    } else if (settingScript) {
        // The pressed language is already stored by now, so this reports the stored one, even when
        // nothing was pressed.
        settingScript->OnLanguageChanged.Raise(OfflineDataManager::Instance()->languageUsed);
    }
}

void LanguageSelectionScreen::Init() {
    if (!languageGridList.Empty()) {
        RefreshSelection();
        return;
    }

    // The order must follow the enum's values, because MarkSelected and OpenMenu use the
    // language's number as a tab index.
    constexpr Language kLanguages[] = {Language::English, Language::Indonesia, Language::Melayu};
    languageGridList.Show(Count(kLanguages), languageGrid, languageGridParent, [&](int i, UITabButton& tab) {
        const Language language = kLanguages[i];
        const std::string name(EnumName(language));
        tab.Object()->SetName(name);
        tab.text->SetStringID("language_" + name);
        tab.GetButton()->onClick.Add(this, [this, language] { SelectedListener(language); });
    });
    // In the main menu the first tick is English whatever is stored. This moves the tick alone and
    // stores nothing.
    MarkSelected(isMainMenu ? Language::English : OfflineDataManager::Instance()->languageUsed);
}

void LanguageSelectionScreen::SelectedListener(Language lang) {
    // Stored first, since RefreshSelection reads the language back from there.
    OfflineDataManager::Instance()->SetLanguageUsed(lang);
    RefreshSelection();
}

void LanguageSelectionScreen::RefreshSelection() {
    MarkSelected(OfflineDataManager::Instance()->languageUsed);
}

void LanguageSelectionScreen::MarkSelected(Language lang) {
    marked = lang;
    for (int index = 0; index < languageGridList.Count(); ++index) {
        languageGridList[index]->SetSelected(index == static_cast<int>(lang));
    }
}

}  // namespace pundo
