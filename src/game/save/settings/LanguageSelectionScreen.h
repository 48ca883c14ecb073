#pragma once

#include <vector>

#include "game/framework/localisation/Language.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class AnimationOpenClose;
class SettingsScript;
class UITabButton;

// One tab for each language; a press switches the game's language at once.
class LanguageSelectionScreen : public AnimatedScreen {
public:
    static void Describe(Type<LanguageSelectionScreen>& type);

    void OpenMenu() override;
    void CloseMenu() override;
    void CloseUI() override { CloseMenu(); }

    bool isMainMenu = false;            // the first-run choice, which the main menu opens itself
    Ref<SettingsScript> settingScript;  // the settings screen that opened it

private:
    void Init();
    void SelectedListener(Language lang);
    void RefreshSelection();
    void MarkSelected(Language lang);

    Ref<UITabButton> languageGrid;
    Ref<SceneObject> languageGridParent;
    PooledComponent<UITabButton> languageGridList;
    Language marked = Language::English;
};

}  // namespace pundo
