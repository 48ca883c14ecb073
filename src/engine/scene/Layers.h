#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pundo {

struct Node;

// The 32 layers. Their names are the list `names` of the resource "Settings/Layers"; layer 0 is "Default".
struct Layers {
    static constexpr int kCount = 32;

    // -1 when there is no such layer.
    static int Find(std::string_view name);
    // Throws when there is no such layer.
    static int Index(std::string_view name);
    static std::string Name(int layer);
    // Reads a name or a number.
    static int FromNode(const Node& node);
};

// A set of layers. In data: a name, a list of names, `all`, or {except: [names]}.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < Layers::kCount ? 1u << layer : 0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask FromNode(const Node& node);

    constexpr bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace pundo
