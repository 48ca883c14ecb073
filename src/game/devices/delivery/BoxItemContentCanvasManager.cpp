/*
 * Labels the faces of a box with the sprite and count of its goods. One call picks the box size,
 * hides the faces of all three sizes and fills those that match. The size is remembered, so later
 * count updates reach the same faces; a size with no faces shows nothing.
 */
#include "game/devices/delivery/BoxItemContentCanvasManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void BoxItemCanvas::Describe(Type<BoxItemCanvas>& type) {
    type.Field("icon", &BoxItemCanvas::icon).Required();
    type.Field("counter", &BoxItemCanvas::counter).Required();
}

void BoxItemCanvas::SetCanvas(const Sprite& sprite, int count, bool useCounter) {
    // The number is written even while the counter is hidden, so no earlier number is left in it.
    counter->SetActive(useCounter);
    UpdateCounter(count);
    icon->SetSprite(sprite);
}

void BoxItemCanvas::UpdateCounter(int count) {
    counter->SetText(std::to_string(count));
}

void BoxItemContentCanvasManager::Describe(Type<BoxItemContentCanvasManager>& type) {
    using Self = BoxItemContentCanvasManager;
    type.Field("smallBoxCanvas", &Self::smallBoxCanvas);
    type.Field("mediumBoxCanvas", &Self::mediumBoxCanvas);
    type.Field("largeBoxCanvas", &Self::largeBoxCanvas);
    type.Field("canvasToDisable", &Self::canvasToDisable);
}

void BoxItemContentCanvasManager::SetCanvas(const Sprite& sprite, CrateSizeCategory size, int count, bool useCounter) {
    // Every size is cleared first, because a box reused for another size would otherwise keep its
    // old label beside the new one.
    for (const Faces* faces : {&smallBoxCanvas, &mediumBoxCanvas, &largeBoxCanvas}) {
        for (const auto& face : *faces) face->SetActive(false);
    }
    _currentCrateSize = size;
    for (const auto& face : CurrentFaces()) {
        face->SetActive(true);
        face->SetCanvas(sprite, count, useCounter);
    }
}

void BoxItemContentCanvasManager::UpdateItemCount(int count) {
    for (const auto& face : CurrentFaces()) face->UpdateCounter(count);
}

void BoxItemContentCanvasManager::DisableCanvas() {
    for (const auto& face : canvasToDisable) face->SetActive(false);
}

const BoxItemContentCanvasManager::Faces& BoxItemContentCanvasManager::CurrentFaces() const {
    if (_currentCrateSize == CrateSizeCategory::Small) return smallBoxCanvas;
    // Whatever is neither small nor medium counts as large.
    return _currentCrateSize == CrateSizeCategory::Medium ? mediumBoxCanvas : largeBoxCanvas;
}

}  // namespace pundo
