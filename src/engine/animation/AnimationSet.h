#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/data/Asset.h"

namespace pundo {

// A resource of clips and, if an animator is to play it, of states.
class AnimationSet : public Asset {
public:
    static void Describe(Type<AnimationSet>& type);
    // Fails at the given place when there is no such set.
    static std::shared_ptr<const AnimationGraph> Load(std::string_view path, const Node& place);

private:
    void OnLoaded() override;
    std::shared_ptr<const AnimationGraph> Graph();

    Node use, clips, parameters, states, layers, cosmetic;
    std::shared_ptr<const AnimationGraph> graph;
};

// A graph as a described field: the path of an animation set, or the same keys written in place.
struct GraphField {
    static GraphField FromNode(const Node& node);

    std::shared_ptr<const AnimationGraph> graph;
};

}  // namespace pundo
