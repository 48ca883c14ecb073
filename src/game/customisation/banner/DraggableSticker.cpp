/*
 * Turns pointer drags into moves of the sticker's offset within its parent's area, and a tap into
 * showing or hiding the button that takes it off. OnCreate finds the rect, the canvas and the
 * parent's area; Initialize then supplies the id and the screen entry and wires the button. Drags
 * change the preview alone: StickerManager copies the offsets to the banner in a separate step.
 */
#include "game/customisation/banner/DraggableSticker.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/customisation/banner/StickerManager.h"
#include "game/customisation/banner/UIStickerEntry.h"

namespace pundo {
namespace {

// Canvas units for each window pixel that the pointer moves.
float ScaleFactor(const Canvas& canvas) {
    return canvas.IsInWorld() ? 1 : Canvas::ScreenScale();
}

}  // namespace

void DraggableSticker::Describe(Type<DraggableSticker>& type) {
    type.Field("rectTransform", &DraggableSticker::rectTransform);
    type.Field("canvasGroup", &DraggableSticker::canvasGroup);
    type.Field("unequipButton", &DraggableSticker::unequipButton);
}

void DraggableSticker::OnCreate() {
    if (!rectTransform) rectTransform = Get<Rect>();
    canvas = GetInParents<Canvas>();
    if (const Ref<SceneObject> parent = Object()->Parent()) previewCanvasRectTransform = parent->Get<Rect>();
    HideUnequipButton();
}

void DraggableSticker::Initialize(int id, Ref<UIStickerEntry> entry) {
    stickerID = id;
    stickerEntry = entry;
    if (!unequipButton) return;
    HideUnequipButton();
    // StickerManager can initialise the same sticker again when its screen entry registers;
    // without this removal one click would then run TakeOff twice.
    unequipButton->onClick.RemoveOwner(this);
    unequipButton->onClick.Add(this, [this] { TakeOff(); });
}

void DraggableSticker::TakeOff() {
    if (!stickerEntry) {
        Log::Warning("Unequip skipped: stickerEntry null for stickerID {}", stickerID);
        return;
    }
    StickerManager::Instance()->UnequipSticker(stickerID, stickerEntry);
    HideUnequipButton();
}

void DraggableSticker::HideUnequipButton() {
    if (unequipButton) unequipButton->Object()->SetActive(false);
    if (canvasGroup) canvasGroup->SetBlocksPointer(true);
}

void DraggableSticker::OnBeginDrag(const PointerEvent&) {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(0.6f);
    // Lets the pointer through to what lies beneath the sticker while it is dragged; OnEndDrag
    // turns this back.
    canvasGroup->SetBlocksPointer(false);
}

void DraggableSticker::OnDrag(const PointerEvent& event) {
    if (!rectTransform || !canvas || !previewCanvasRectTransform) return;
    const Area area = previewCanvasRectTransform->LocalArea();
    const Vec2 half = rectTransform->Size() / 2.f;
    // The pointer's movement is divided by the factor: at 2, a move of 10 pixels shifts the
    // sticker by 5 units.
    const Vec2 moved = rectTransform->Offset() + event.delta / ScaleFactor(*canvas);
    // Half the size is kept free at each edge: in an area from -100 to 100, a sticker 40 wide
    // stays between -80 and 80. The inner max covers a sticker larger than the area, where the
    // upper limit would fall below the lower one and glm::clamp would have no defined result.
    rectTransform->SetOffset(glm::clamp(moved, area.min + half, glm::max(area.max - half, area.min + half)));
}

void DraggableSticker::OnEndDrag(const PointerEvent&) {
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
        canvasGroup->SetBlocksPointer(true);
    }
    if (!rectTransform || !previewCanvasRectTransform) return;
    const Area area = previewCanvasRectTransform->LocalArea();
    rectTransform->SetOffset(glm::clamp(rectTransform->Offset(), area.min, area.max));
}

void DraggableSticker::OnPointerClick(const PointerEvent&) {
    if (!unequipButton) return;
    const bool show = !unequipButton->Object()->IsActiveSelf();
    unequipButton->Object()->SetActive(show);
    // Showing this button hides those of the other stickers, so that one at most is open.
    if (show) StickerManager::Instance()->HideAllUnequipButtonsExcept(stickerID);
}

}  // namespace pundo
