#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/save/records/GlobalRecord.h"

namespace pundo {

class Rect;

// An on-screen control that the player may move and resize. Equal ids on the HUD and in the editor are one control,
// so both need the same anchor.
class ControlButtonEntry : public Component {
public:
    static void Describe(Type<ControlButtonEntry>& type);

    void LoadButtonData(const ControlButtonSaveData& record);
    ControlButtonSaveData GetControlButtonEntryData() const;

    std::string ControlID;
};

// The copy of a control in the layout editor, which the player selects and drags.
class ControlButtonEditEntry : public ControlButtonEntry, public PressHandler, public DragHandler {
public:
    static void Describe(Type<ControlButtonEditEntry>& type);

    void ChangeObject(bool selected);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { ChangeObject(false); }

    Ref<Rect> _boundingBox;
    Ref<SceneObject> selectedObject;
    Ref<SceneObject> deselectedObject;
};

}  // namespace pundo
