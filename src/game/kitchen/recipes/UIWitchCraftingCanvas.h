#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "game/customers/presentation/LookAtCamScript.h"

namespace pundo {

class AnimationOpenClose;
class BuildItem;
class Image;

// One place for an ingredient on a crafting canvas.
class UIWitchCraftingSlot : public Component {
public:
    static void Describe(Type<UIWitchCraftingSlot>& type);

    void SetSprite(Ref<BuildItem> item);
    void ResetSprite() { SetSprite(nullptr); }
    bool isUsed() const { return static_cast<bool>(Item); }

    Ref<BuildItem> Item;

private:
    Ref<Image> itemImage;
    Color _emptyColor = kClear;
    Color _usedColor = kWhite;
};

// A canvas in the world that shows as many ingredients as it has slots.
class UIWitchCraftingCanvas : public LookAtCamScript {
public:
    static void Describe(Type<UIWitchCraftingCanvas>& type);

    void SetItemSlotContent(Ref<BuildItem> item) { Replace(nullptr, item); }
    void RemoveItemSlotContent(Ref<BuildItem> item) { Replace(item, nullptr); }
    void ResetCanvas();
    void ShowCanvas();
    void HideCanvas();

private:
    // In the first slot that shows the old one.
    void Replace(Ref<BuildItem> oldItem, Ref<BuildItem> newItem);

    std::vector<Ref<UIWitchCraftingSlot>> ingredientSlot;
    Ref<AnimationOpenClose> anim;
};

}  // namespace pundo
