#pragma once

#include <span>
#include <vector>

#include "engine/ui/UiElement.h"

namespace pundo {

// Places the children of its object. It passes over those that are switched off or free.
class Layout : public UiElement {
public:
    static void Describe(Type<Layout>& type);

    const Insets& Padding() const { return padding; }
    void SetPadding(Insets newPadding) { SetMeasure(padding, newPadding); }

    // Calls Rect::PlaceOn for each of the items. `inner` is the rectangle less the padding.
    virtual void Arrange(const Area& inner, std::span<const Ref<Rect>> items) = 0;
    std::vector<Ref<Rect>> Items() const;

protected:
    Insets padding;
};

}  // namespace pundo
