#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace pundo {

class Brush;
class Rect;

// A component that takes part in the layout, painting or hit testing of its object's rectangle. A class that
// overrides OnEnable or OnDisable must call its base's.
class UiElement : public Component {
public:
    // The object's rectangle; one that fills the parent is added if it has none.
    Ref<Rect> GetRect() const;

    // The room that the element's content would like.
    virtual std::optional<float> PreferredWidth() { return std::nullopt; }
    virtual std::optional<float> PreferredHeight(float width) { return std::nullopt; }
    // The rectangle and all below it have their places. No game code may be called from here.
    virtual void OnLaidOut() {}

    // Changes the brush for this object and those below it.
    virtual void PrepareBrush(Brush& brush, const Area& area) {}
    virtual void Paint(Brush& brush, const Area& area) {}
    virtual void PaintOverChildren(Brush& brush, const Area& area) {}
    // The radius of the corners, when the children are cut off at the rectangle's edge.
    virtual std::optional<float> ClipRadius() const { return std::nullopt; }

    virtual bool CatchesPointer() const { return false; }
    // Pointers pass through this object and all below it.
    virtual bool IgnoresPointer() const { return false; }
    // Nothing of this object or below it is painted or pressed.
    virtual bool HidesAll() const { return false; }

    void OnFieldsChanged() override { Relayout(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Repaint() const;
    // For a change of the looks that decides whether the element paints, or hides what is below.
    void Reshow() const;
    void Relayout() const;

    // Stores a value that changes only the looks.
    template <class Value>
    void SetLook(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        Repaint();
    }
    // Stores a value that may change sizes.
    template <class Value>
    void SetMeasure(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        Relayout();
    }

private:
    mutable Ref<Rect> knownRect;
};

}  // namespace pundo
