#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "game/kitchen/screen/SidePanel.h"

namespace pundo {

class BuildItem;
class Image;
struct Sprite;

// One of the bowl's slots: empty, filled, or not yet learnt.
class BowlContentIcon : public Component {
public:
    static void Describe(Type<BowlContentIcon>& type);

    void SetIcon(const Sprite& sprite);
    void ResetIcon() { SetUsed(false); }
    void SetLocked(bool locked);

    bool IsUsed = false;

private:
    void SetUsed(bool used);

    Ref<Image> icon;
    Ref<SceneObject> defaultIcon;
    Ref<SceneObject> lockedState;
    Ref<SceneObject> unlockedState;
};

// Shows what is in the bowl that the player is filling.
class UIBowlContent : public SidePanel {
public:
    static void Describe(Type<UIBowlContent>& type);

    void InitializeUI();
    void ResetUI();
    void IngredientAdded(const BuildItem& ingredient);
    void SetActiveBowlIcon(bool active);

private:
    Ref<Image> bowlIcon;
    Color activeBowlIconColor;
    Color inactiveBowlIconColor;
    std::vector<Ref<BowlContentIcon>> ingredientIcon;
};

}  // namespace pundo
