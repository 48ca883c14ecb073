#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class Image;
class Text;

// Marks one position bar of an option carousel.
class UISelectionOptionBar : public Component {
public:
    static void Describe(Type<UISelectionOptionBar>& type) { type.Register(); }
};

// An option carousel: one entry at a time between two arrows, with a row of bars that shows its position.
class UISelectionOption : public Component {
public:
    static void Describe(Type<UISelectionOption>& type);

    // The entries are shown as they are. No event is raised.
    void Setup(std::vector<std::string> values, int selected);
    // The arrows' handler. It stops at the first and the last entry.
    void ChangeOption(bool increase);
    void SetCustomValue(int selected);
    void ResetData(int value) { SetCustomValue(value); }
    int Selected() const { return oldSelectionIndex; }

    // The index, and whether the player chose it.
    Event<int, bool> OnValueChanged;

private:
    void Show(int index);

    std::vector<std::string> options;
    Ref<Text> languageText;
    Ref<Image> optionBar;
    Ref<SceneObject> optionBarContainer;
    PooledComponent<Image> optionBarList;
    Color selectColor;
    Color deselectColor;
    int oldSelectionIndex = 0;  // index of the option shown
};

}  // namespace pundo
