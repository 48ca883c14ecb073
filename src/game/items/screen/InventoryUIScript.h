#pragma once

#include "game/ui/AnimatedScreen.h"

namespace pundo {

class AnimationOpenClose;
class Rect;
class ToolsWheelUIGrid;
class UIBagItemSlots;

// The inventory screen: the bag and the hand, with the tools or an open chest beside them.
class InventoryUIScript : public AnimatedScreen {
public:
    enum class Window { Bag, Chest };

    static void Describe(Type<InventoryUIScript>& type);
    // The bag and the chest are one screen in two layouts, refused by different things: the bag while the hands are
    // busy or the held item may not leave its slot, the chest while no chest is chosen.
    static void OpenBag();
    static void OpenChest();

    // Call it before the screen opens.
    void SetUIDisplay(Window window);
    Window CurrWindow() const { return _currWindow; }
    void CloseMenu() override;

private:
    void RefreshToolGrid();

    Ref<Rect> _inventoryParent;
    Ref<SceneObject> _chestParent;
    Ref<UIBagItemSlots> _uiBagItem;
    Ref<SceneObject> toolsParent;
    std::vector<Ref<ToolsWheelUIGrid>> toolGrids;  // in the order of the tools
    Window _currWindow = Window::Bag;
};

}  // namespace pundo
