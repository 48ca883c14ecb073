/*
 * Reads insets from a node holding one number for all sides, or a list of two or four.
 */
#include "engine/ui/Area.h"

#include "engine/data/Node.h"

namespace pundo {

Insets Insets::FromNode(const Node& node) {
    if (node.IsScalar()) return {node.AsFloat(), node.AsFloat(), node.AsFloat(), node.AsFloat()};
    const size_t count = node.IsList() ? node.items.size() : 0;
    if (count != 2 && count != 4) node.Fail("expected a number, [sides, top and bottom] or [left, top, right, bottom]");
    // The index wraps for two numbers: [10, 4] gives left 10, top 4, right 10, bottom 4.
    const auto side = [&](size_t index) { return node.items[index % count].AsFloat(); };
    return {side(0), side(1), side(2), side(3)};
}

}  // namespace pundo
