/*
 * Shows ingredients in the slots of a canvas, which opens and closes with an animation. Adding and
 * removing are one operation, in which null stands for an empty slot. Opening and closing leave
 * the slots as they are, so clearing them takes a call to ResetCanvas.
 */
#include "game/kitchen/recipes/UIWitchCraftingCanvas.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/items/definitions/BuildItem.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void UIWitchCraftingSlot::Describe(Type<UIWitchCraftingSlot>& type) {
    type.Field("itemImage", &UIWitchCraftingSlot::itemImage).Required();
    type.Field("emptyColor", &UIWitchCraftingSlot::_emptyColor);
    type.Field("usedColor", &UIWitchCraftingSlot::_usedColor);
}

void UIWitchCraftingSlot::SetSprite(Ref<BuildItem> item) {
    Item = item;
    itemImage->SetSprite(item ? item->ItemSprite() : Sprite());
    itemImage->SetColor(item ? _usedColor : _emptyColor);
}

void UIWitchCraftingCanvas::Describe(Type<UIWitchCraftingCanvas>& type) {
    type.Base<LookAtCamScript>();
    type.Field("ingredientSlot", &UIWitchCraftingCanvas::ingredientSlot);
    type.Field("anim", &UIWitchCraftingCanvas::anim).Required();
}

void UIWitchCraftingCanvas::Replace(Ref<BuildItem> oldItem, Ref<BuildItem> newItem) {
    for (const auto& slot : ingredientSlot) {
        // Stops after one slot, so two of the same ingredient are removed one call at a time.
        // Adding to a full canvas finds no empty slot and changes nothing.
        if (slot->Item == oldItem) return slot->SetSprite(newItem);
    }
}

void UIWitchCraftingCanvas::ResetCanvas() {
    for (const auto& slot : ingredientSlot) slot->ResetSprite();
}

void UIWitchCraftingCanvas::ShowCanvas() {
    anim->AnimationOpen();
}

void UIWitchCraftingCanvas::HideCanvas() {
    anim->AnimationClose();
}

}  // namespace pundo
