#pragma once

#include "engine/core/Event.h"
#include "engine/input/Control.h"
#include "engine/scene/Component.h"

namespace pundo {

class BuildItemContainer;
class ObjectSelector;

// What the selector needs of a menu.
class IItemSelectionUI {
public:
    virtual ~IItemSelectionUI() = default;
    virtual void ToggleMenu(bool val) = 0;
    virtual void CollapseMenu() = 0;
    virtual void Populatemenu(const BuildItemContainer& container, Ref<ObjectSelector> selector) = 0;
};

// The building kit's menu of items. It hands the chosen one to the placer beside it.
class ObjectSelector : public Component {
public:
    static void Describe(Type<ObjectSelector>& type);

    void Enable(bool val);
    // The menu and the placer together.
    void Toggle(bool val);
    void Toggle() { Toggle(!isOpen); }
    void UseItem(int index);

    Event<bool> OnMenuToggle;
    Event<bool> OnMenuCollapse;  // carries true while the menu is hidden or collapsed
    Event<int> OnItemSelect;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowMenu(bool open);

    Ref<BuildItemContainer> buildObjectList;
    Ref<SceneObject> BuilderMenuPrefab;
    Control CollapseMenuKey = Key::Tab;
    Ref<IItemSelectionUI> builderUI;
    bool isActive = true;
    bool isOpen = false;
};

}  // namespace pundo
