#pragma once

#include <optional>

#include "engine/animation/AnimationClip.h"

namespace pundo {

// A named number that game code sets and a graph reads. Flags are 0 or 1.
struct AnimatorParameter {
    std::string name;
    float value = 0;
    bool isTrigger = false;  // goes back to 0 when a change of state uses it
};

// When to change state: all the tests of any one alternative hold.
struct StateCondition {
    struct Test {
        enum class Kind { Equal, NotEqual, Above, Below, Ended };

        Kind kind = Kind::NotEqual;
        int parameter = -1;
        float value = 0;
    };

    std::vector<std::vector<Test>> alternatives;
};

// One clip, or a blend of motions chosen by a parameter.
struct Motion {
    int clip = -1;
    int parameter = -1;
    std::vector<float> thresholds;  // rising, beside the children
    std::vector<Motion> children;
};

struct AnimatorState {
    struct Transition {
        int target = 0;
        StateCondition condition;
    };

    std::string name;
    Motion motion;
    StateCondition enteredOn;  // from any state
    StateCondition heldWhile;
    std::vector<Transition> transitions;
    int following = -1;  // the state after this one has ended or is no longer held
    float fade = 0.2f;   // seconds
    float speed = 1;
    int speedParameter = -1;
    bool isFinal = false;
    bool scattered = false;  // starts anywhere in its loop, so that a crowd is not in step
};

// The first state is the one to begin with.
struct AnimatorLayer {
    // Notes which states have conditions to enter from any state and to be held. To be called after changing them.
    void IndexConditions();

    std::vector<AnimatorState> states;
    float weight = 1;
    // In their order, the states whose `enteredOn` and whose `heldWhile` have alternatives: the only ones that a
    // player need ask in every frame.
    std::vector<int> enteredFromAny;
    std::vector<int> held;
};

// Clips, and the states that choose among them, ready to play.
struct AnimationGraph {
    // Throws a DataError.
    static std::shared_ptr<const AnimationGraph> Read(const Node& node);

    // -1 when there is none.
    int IndexOfClip(std::string_view name) const;
    // Lists what the clips drive. To be called after changing them.
    void IndexProperties();

    ClipList clips;
    std::vector<AnimatedProperty> properties;
    std::vector<std::vector<int>> trackProperties;  // by clip and track, an index into the properties
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    bool cosmetic = false;  // no game rule reads the pose
};

}  // namespace pundo
