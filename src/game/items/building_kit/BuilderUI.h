#pragma once

#include "engine/core/Color.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/items/building_kit/ObjectSelector.h"

namespace pundo {

class BuildItem;
class Button;
class Image;
class Text;

// One item in the builder's menu.
class BuilderObjectUI : public Component {
public:
    static void Describe(Type<BuilderObjectUI>& type);

    void SetUp(const BuildItem& item);
    void Select(bool selected);

    Ref<Button> btn;

private:
    Color selectColor{0, 1, 0, 1};
    Color notSelectColor = kClear;
    Ref<Text> itemName;
    Ref<Image> itemImage;
    Ref<Image> borderImg;
};

// The builder's menu: a grid of items that its animator slides in, out and aside by "isOpen" and "isCollapsed".
class BuilderUI : public Component, public IItemSelectionUI {
public:
    static void Describe(Type<BuilderUI>& type);

    void ToggleMenu(bool val) override;
    void CollapseMenu() override { SetIsCollapsed(!isMenuCollapsed, !isMenuCollapsed); }
    void Populatemenu(const BuildItemContainer& container, Ref<ObjectSelector> owner) override;
    bool isCollapsed() const { return isMenuCollapsed; }

private:
    void OnCreate() override { SetUsable(false); }
    void SetUsable(bool usable);
    void SetIsCollapsed(bool val, bool callbackEventValue);
    void SetSelectedItem(Ref<BuilderObjectUI> button, bool canCollapse);
    void SetUpGrid();

    Ref<SceneObject> ButtonsParent;
    Ref<BuilderObjectUI> objPrefab;
    PooledComponent<BuilderObjectUI> buttons;
    Ref<Text> CollapseMenuButtonText;
    bool collapseAfterSelect = false;
    int columns = 5;  // buttons in a row

    bool isMenuCollapsed = false;
    Ref<BuilderObjectUI> selectedObject;
    Ref<ObjectSelector> selector;
};

}  // namespace pundo
