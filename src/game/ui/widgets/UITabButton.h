#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/ui/widgets/ThemeColor.h"

namespace pundo {

class Button;
class Image;
class LanguageText;

// The base of every tab: a button with a selected and an unselected look. Its screen says which one it wears.
class UITabButton : public Component {
public:
    static void Describe(Type<UITabButton>& type);

    virtual void TabSelected();
    virtual void TabUnSelected();
    void SetSelected(bool selected) { selected ? TabSelected() : TabUnSelected(); }
    Ref<Button> GetButton() const;

    Ref<Image> buttonBase;
    Ref<Image> icon;
    Ref<LanguageText> text;
    int tabIndex = 0;  // index of its tab
    Event<> onTabSelected;
    Event<> onTabUnselected;

private:
    void Wear(bool selected);

    Color tabSelectedColor = ThemeColor("uiOrange");
    Color tabUnselectedColor = ThemeColor("uiCream");
    Color iconSelectedColor = ThemeColor("uiWhite");
    Color iconUnselectedColor = ThemeColor("uiInk");
    Color textSelectedColor = ThemeColor("uiWhite");
    Color textUnselectedColor = ThemeColor("uiInk");
    ObjectsToActivateDeactivate activateOnSelected;
};

}  // namespace pundo
