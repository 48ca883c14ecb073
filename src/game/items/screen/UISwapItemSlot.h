#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

class BaseItemSlotButtonScript;
class BuildItem;
class Image;
class LanguageText;
struct PointerEvent;

// Moves items between the slots on the screen, by dragging or by clicking one slot and then another. Every move is a
// swap, and every refusal is silent.
class UISwapItemSlot : public SceneInstance<UISwapItemSlot> {
public:
    using Slot = Ref<BaseItemSlotButtonScript>;

    static void Describe(Type<UISwapItemSlot>& type);

    void OnBeginDrag(Slot itemSlot, const PointerEvent& eventData);
    void OnDrag(const PointerEvent& eventData);
    void OnEndDrag(const PointerEvent& eventData);
    void OnDrop(Slot itemSlot, const PointerEvent& eventData);
    void OnClick(Slot itemSlot);
    void ClearClickedMoveItemSlot();
    // For when the slots are about to stand for something else: another page, another chest, or none.
    void CancelMove();
    // Without an item, names the selected one, or else says how to move things.
    void ShowItemName(Ref<BuildItem> item);

private:
    void OnFirstFrame() override;
    bool OwnsDrag(const PointerEvent& eventData) const;
    void EndDrag();

    Ref<Image> itemImgDragged;
    Ref<LanguageText> itemNameText;
    Slot _dragItemSlotFrom;
    int _firstPointerID = 0;  // the id of the pointer that began the drag
    Slot _clickMoveItemSlotFrom;
};

}  // namespace pundo
