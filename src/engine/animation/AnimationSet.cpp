/*
 * Holds an animation set as raw nodes and builds its graph on first need, then hands the same
 * graph to whoever asks. Graph gathers the nodes into one map for AnimationGraph::Read, which also
 * reads graphs written in place. A "use" key in that map leads back to Load for another set.
 */
#include "engine/animation/AnimationSet.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"

namespace pundo {

void AnimationSet::Describe(Type<AnimationSet>& type) {
    type.Field("use", &AnimationSet::use);
    type.Field("clips", &AnimationSet::clips);
    type.Field("parameters", &AnimationSet::parameters);
    type.Field("states", &AnimationSet::states);
    type.Field("layers", &AnimationSet::layers);
    type.Field("cosmetic", &AnimationSet::cosmetic);
}

std::shared_ptr<const AnimationGraph> AnimationSet::Load(std::string_view path, const Node& place) {
    const auto set = Resources::Load<AnimationSet>(path);
    if (!set) place.Fail(fmt::format("unknown animation set '{}'", path));
    return set->Graph();
}

void AnimationSet::OnLoaded() {
    Graph();
}

std::shared_ptr<const AnimationGraph> AnimationSet::Graph() {
    if (graph) return graph;
    // Stands in while reading, so that sets that use each other end, and a faulty one is reported once.
    graph = std::make_shared<AnimationGraph>();

    Node whole{.kind = Node::Kind::Map};
    for (const FieldInfo& field : TypeOf<AnimationSet>().fields) {
        if (field.type->kind != ValueType::Kind::Node) continue;
        const Node& part = *static_cast<const Node*>(field.In(this));
        // A key that the set does not have must be missing from the map too, since the reader asks
        // with Find whether it is there.
        if (part.IsNull()) continue;
        whole.keys.push_back(field.name);
        whole.items.push_back(part);
    }
    graph = AnimationGraph::Read(whole);
    return graph;
}

// A path gives the set's shared graph, while a map is read into a graph of its own.
GraphField GraphField::FromNode(const Node& node) {
    if (node.IsNull()) return {};
    return {node.IsMap() ? AnimationGraph::Read(node) : AnimationSet::Load(node.AsString(), node)};
}

}  // namespace pundo
