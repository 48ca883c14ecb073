#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class CashierSystem;
class LanguageText;

// The display on a cashier table.
class CashierUI : public Component {
public:
    static void Describe(Type<CashierUI>& type);

    static void SetColoredValueText(LanguageText& text, float value, std::string_view color, bool bold);

    // Shows the open bill.
    void UpdateDisplay();
    void ResetDisplay();
    void ToggleSetActiveMonitorText(bool on);

    Ref<LanguageText> inputAmpuntEDCText;  // what has been typed into the card terminal

private:
    void OnEnable() override { ToggleSetActiveMonitorText(false); }

    Ref<CashierSystem> cashierSystem;
    Ref<SceneObject> panelTotal;
    Ref<LanguageText> totalText;
};

}  // namespace pundo
