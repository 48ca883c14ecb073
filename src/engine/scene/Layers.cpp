/*
 * Turns layer names and numbers into indexes and bit masks, for code and for data. Find is the
 * quiet look-up; the others build on it and report an unknown layer as an error.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"

namespace pundo {
namespace {

struct LayerNames {
    LayerNames() {
        for (const Node& name : Resources::Read("Settings/Layers")["names"].items) names.push_back(name.text);
        // Exactly 32 entries, so that names[0] exists even for an empty list. Unused layers have
        // empty names, which is why Find turns an empty name away.
        names.resize(Layers::kCount);
        names[0] = "Default";
    }
    std::vector<std::string> names;
};

}  // namespace

int Layers::Find(std::string_view name) {
    return name.empty() ? -1 : IndexOf(World<LayerNames>().names, name);
}

int Layers::Index(std::string_view name) {
    const int layer = Find(name);
    if (layer < 0) throw std::out_of_range("there is no layer " + std::string(name));
    return layer;
}

std::string Layers::Name(int layer) {
    return World<LayerNames>().names.at(layer);
}

int Layers::FromNode(const Node& node) {
    // A number wins over a name, so a layer named "7" cannot be reached by that name here.
    const int layer = ParseInt(node.AsString()).value_or(Find(node.text));
    if (layer < 0 || layer >= kCount) node.Fail("there is no layer " + node.text);
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Only(Layers::Index(name));
    return mask;
}

LayerMask LayerMask::FromNode(const Node& node) {
    // The inner mask may take any form: excepting layer 0 gives 0xFFFFFFFE, and excepting an empty
    // list gives all layers.
    if (const Node* excepted = node.Find("except")) return ~FromNode(*excepted);
    if (!node.IsList()) return node.AsString() == "all" ? All() : Only(Layers::FromNode(node));
    LayerMask mask;
    for (const Node& item : node.items) mask = mask | FromNode(item);
    return mask;
}

}  // namespace pundo
