/*
 * Collects the rectangles that a layout works on: the children in their order, without the free
 * ones.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Rect.h"

namespace pundo {

void Layout::Describe(Type<Layout>& type) {
    type.Field("padding", &Layout::padding);
}

std::vector<Ref<Rect>> Layout::Items() const {
    std::vector<Ref<Rect>> items = GetRect()->Children();
    std::erase_if(items, [](const Ref<Rect>& item) { return item->IsFree(); });
    return items;
}

}  // namespace pundo
