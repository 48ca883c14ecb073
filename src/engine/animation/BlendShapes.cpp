/*
 * Lays weighted shapes over the rest pose of the joints below an object. SetWeight only stores a
 * weight and marks it as changed; Pose does the work later, and from rest each time, so that
 * weights never pile up from one frame to the next.
 */
#include "engine/animation/BlendShapes.h"

#include "engine/animation/AnimationSystem.h"

namespace pundo {
namespace {

constexpr float kFullWeight = 100;
// Two shapes that both flatten a joint must not turn it inside out.
constexpr float kSmallestScale = 0.01f;

}  // namespace

void BlendShapes::Describe(Type<BlendShapes>& type) {
    type.Field("shapes", &BlendShapes::shapes).Required();
    type.Field("weights", &BlendShapes::weights);
}

void BlendShapes::OnEnable() {
    World<AnimationSystem>().blendShapes.Add(*this);
}

void BlendShapes::OnDisable() {
    World<AnimationSystem>().blendShapes.Remove(*this);
}

int BlendShapes::ShapeCount() const {
    return shapes.graph ? Count(shapes.graph->clips) : 0;
}

int BlendShapes::IndexOf(std::string_view name) const {
    return shapes.graph ? shapes.graph->IndexOfClip(name) : -1;
}

float BlendShapes::Weight(int index) const {
    return HasIndex(weights, index) ? weights[index] : 0;
}

void BlendShapes::SetWeight(int index, float weight) {
    if (index < 0 || index >= ShapeCount() || Weight(index) == weight) return;
    // The stored list may be shorter than the list of shapes, and Weight reads the gap as 0. It
    // must be filled before the write below.
    weights.resize(ShapeCount());
    weights[index] = weight;
    changed = true;
}

void BlendShapes::Pose() {
    // The flag starts out true, so weights that were loaded are posed without a call of SetWeight.
    if (!std::exchange(changed, false) || !shapes.graph) return;
    const AnimationGraph& graph = *shapes.graph;
    binding.Bind(*Object(), graph.properties);

    PoseValues pose = binding.Rest();
    for (int shape = 0; shape < ShapeCount(); ++shape) {
        const float share = Weight(shape) / kFullWeight;
        if (share == 0) continue;
        const std::vector<ClipTrack>& tracks = graph.clips[shape]->tracks;
        for (int i = 0; i < Count(tracks); ++i) {
            const int property = graph.trackProperties[shape][i];
            const int part = tracks[i].part;
            // A shape counts by its difference from rest at phase 0: with rest 1, key 3 and weight
            // 50 this adds 0.5 * 2 = 1.
            pose[property][part] += share * (tracks[i].curve.Evaluate(0) - binding.Rest()[property][part]);
        }
    }
    for (int i = 0; i < Count(pose); ++i) {
        if (graph.properties[i].kind == AnimatedProperty::Kind::Scale) pose[i] = glm::max(pose[i], kSmallestScale);
    }
    binding.Write(pose);
}

}  // namespace pundo
