#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace pundo {

class Button;
class Canvas;
class Rect;
class UiGroup;
class UIStickerEntry;

// A sticker on the preview of the banner, which the player drags about within the preview, and taps to show the
// button that takes it off.
class DraggableSticker : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Type<DraggableSticker>& type);

    void Initialize(int id, Ref<UIStickerEntry> entry);
    void HideUnequipButton();
    int StickerID() const { return stickerID; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void TakeOff();

    Ref<Rect> rectTransform;
    Ref<UiGroup> canvasGroup;
    Ref<Button> unequipButton;
    Ref<Canvas> canvas;
    Ref<Rect> previewCanvasRectTransform;  // the preview area that it stays within
    int stickerID = 0;                     // the sticker's id
    Ref<UIStickerEntry> stickerEntry;
};

}  // namespace pundo
