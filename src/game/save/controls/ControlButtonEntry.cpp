/*
 * Turns a control's place and size into a saved record and back, and lets the editor's copy be
 * dragged. A press on an edit entry reports it to the ControlSetupMenu above it, which answers
 * through ChangeObject to switch the highlight.
 */
#include "game/save/controls/ControlButtonEntry.h"

#include "engine/ui/Rect.h"
#include "game/save/controls/ControlSetupMenu.h"

namespace pundo {

void ControlButtonEntry::Describe(Type<ControlButtonEntry>& type) {
    type.Field("ControlID", &ControlButtonEntry::ControlID).Required();
}

void ControlButtonEntry::LoadButtonData(const ControlButtonSaveData& record) {
    Get<Rect>()->SetOffset(record.AnchoredPos);
    Object()->SetLocalScale(Vec3(record.LocalScale));
}

ControlButtonSaveData ControlButtonEntry::GetControlButtonEntryData() const {
    // One axis is enough, since LoadButtonData applies a single number to all of them.
    return {ControlID, Get<Rect>()->Offset(), Object()->LocalScale().x};
}

void ControlButtonEditEntry::Describe(Type<ControlButtonEditEntry>& type) {
    type.Base<ControlButtonEntry>();
    type.Field("_boundingBox", &ControlButtonEditEntry::_boundingBox);
    type.Field("selectedObject", &ControlButtonEditEntry::selectedObject).Required();
    type.Field("deselectedObject", &ControlButtonEditEntry::deselectedObject).Required();
}

void ControlButtonEditEntry::ChangeObject(bool selected) {
    selectedObject->SetActive(selected);
    deselectedObject->SetActive(!selected);
}

void ControlButtonEditEntry::OnPointerDown(const PointerEvent&) {
    GetInParents<ControlSetupMenu>()->SetCurrentSelectedControlButton(this);
}

void ControlButtonEditEntry::OnDrag(const PointerEvent& event) {
    // The pointer is tested, not the control's edges, so part of a control may reach outside the
    // box.
    if (_boundingBox && !_boundingBox->ContainsScreenPoint(event.position)) return;
    Object()->SetPosition(Vec3(event.position, 0));
}

}  // namespace pundo
