#pragma once

#include <initializer_list>

#include "engine/core/EnumNames.h"
#include "engine/data/Node.h"

namespace pundo {

// A set of the values of an enum whose values are single bits. In data: one name or a list of names.
template <class E>
struct Flags {
    constexpr Flags() = default;
    constexpr Flags(std::initializer_list<E> flags) {
        for (E flag : flags) bits |= static_cast<int>(flag);
    }

    static Flags FromNode(const Node& node) {
        Flags flags;
        if (!node.IsList()) flags.bits = BitOf(node);
        for (const Node& name : node.items) flags.bits |= BitOf(name);
        return flags;
    }

    constexpr bool Has(E flag) const { return (bits & static_cast<int>(flag)) != 0; }

    int bits = 0;  // one bit for each flag

private:
    static int BitOf(const Node& name) {
        const std::optional<int> bit = EnumInfoOf<E>().ValueOf(name.AsString());
        if (!bit) name.Fail("no such flag: " + name.text);
        return *bit;
    }
};

}  // namespace pundo
