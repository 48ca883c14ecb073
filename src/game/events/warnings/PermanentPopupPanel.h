#pragma once

#include "game/framework/pools/PooledComponent.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class Image;
class LanguageText;
struct PermanentNotifConfig;

// One row of the panel of warnings.
class PermanentPopupEntry : public Component {
public:
    static void Describe(Type<PermanentPopupEntry>& type);

    void SetupPopup(const PermanentNotifConfig& config);

private:
    Ref<Image> popupIcon;
    Ref<LanguageText> popupName;
    Ref<LanguageText> popupDescription;
};

// The screen that lists the standing warnings.
class PermanentPopupPanel : public AnimatedScreen {
public:
    static void Describe(Type<PermanentPopupPanel>& type);

    void OpenMenu() override;
    void CloseMenu() override;
    // Call it after opening. The phone then comes back when the panel closes.
    void SetOpenedViaSmartphone(bool viaSmartphone) { _openedViaSmartphone = viaSmartphone; }

private:
    void ShowNotify();

    Ref<PermanentPopupEntry> popupEntryTemplate;
    Ref<SceneObject> entryRoot;
    Ref<SceneObject> allClearNote;
    PooledComponent<PermanentPopupEntry> rows;
    bool _openedViaSmartphone = false;
};

}  // namespace pundo
