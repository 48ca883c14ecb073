#pragma once

#include <optional>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/PoseBinding.h"

namespace pundo {

// Where one layer of an animator stands: its state, how far that has played, and the clips that it mixes.
class LayerPlayer {
public:
    using Parameters = std::vector<AnimatorParameter>;

    // `changes` counts the changes of the parameters' values. While it, the state and whether that has ended stay as
    // they were when nothing called for a change, nothing does, and the conditions are not asked again.

    // The state that the parameters call for, if it is time to change. Uses up the triggers that decided it, which
    // counts as a change.
    std::optional<int> NextState(const AnimatorLayer& layer, Parameters& parameters, unsigned& changes);
    void Enter(int newState, float startProgress);
    // Picks the clips and their shares. True when the mix leapt to another clip.
    bool Mix(const AnimatorLayer& layer, const Parameters& parameters, unsigned changes);
    // Adds the events that it passes, each at most once, in order.
    void Advance(const AnimationGraph& graph, float seconds, std::vector<ClipEvent>& passed);
    // Replaces what the clips drive, by the layer's weight. `below` is the pose before this layer.
    void Sample(const AnimationGraph& graph, const PoseValues& below, PoseValues& pose) const;

    bool IsSilent() const { return weight <= 0 || mix.empty(); }
    // Seconds that the mix takes at normal speed.
    float Length(const AnimationGraph& graph) const;

    int state = 0;
    double progress = 0;  // 1 for each length played
    float weight = 1;

private:
    struct Share {
        int clip;
        float weight;
    };

    // What an answer was worked out for.
    struct Asked {
        const AnimatorLayer* layer = nullptr;
        int state = -1;
        unsigned changes = 0;
        bool ended = false;

        bool operator==(const Asked&) const = default;
    };

    void Gather(const Motion& motion, float share, const Parameters& parameters);
    std::optional<int> ChosenState(const AnimatorLayer& layer, Parameters& parameters) const;
    // Most states have no condition of one kind or the other.
    bool Holds(const StateCondition& condition, Parameters& parameters) const {
        return !condition.alternatives.empty() && AnyHolds(condition, parameters);
    }
    bool AnyHolds(const StateCondition& condition, Parameters& parameters) const;
    std::optional<int> HeldState(const AnimatorLayer& layer, Parameters& parameters) const;

    std::vector<Share> mix;
    int leadingClip = -1;  // the one whose events count
    bool justEntered = true;
    Asked settled;  // when nothing last called for a change
    Asked mixed;    // when the mix was last picked
    mutable bool usedTriggers = false;
};

}  // namespace pundo
