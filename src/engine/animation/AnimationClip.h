#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/KeyCurve.h"
#include "engine/data/Node.h"

namespace pundo {

// Something that a clip can drive, of up to four numbers.
struct AnimatedProperty {
    enum class Kind { Position, Rotation, Scale, Active, ShapeWeight, Field };

    Kind kind = Kind::Rotation;
    std::string target;     // an object's name or path, empty for the root; for a weight, the shape's name
    std::string component;  // of a field
    std::string field;

    bool operator==(const AnimatedProperty&) const = default;
};

// The course of one number of a property.
struct ClipTrack {
    AnimatedProperty property;
    int part = 0;
    KeyCurve curve;
};

// Calls a described operation of the components beside the animator, or else of the nearest above it that has one.
struct ClipEvent {
    float time = 0;  // seconds
    std::string operation;
    std::string argument;
};

// A motion and its events, shared by all who play it.
struct AnimationClip {
    // Keeps the events in order of time.
    void AddEvent(ClipEvent event);

    std::string name;
    float length = 1;  // seconds
    bool loops = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

using ClipList = std::vector<std::shared_ptr<AnimationClip>>;

// Null when the list has no clip of that name.
std::shared_ptr<AnimationClip> FindClip(const ClipList& clips, std::string_view name);

// A clip as a described field: written in place, or as "<animation set>/<clip name>".
struct ClipField {
    static ClipField FromNode(const Node& node);
    explicit operator bool() const { return clip != nullptr; }

    std::shared_ptr<AnimationClip> clip;
};

}  // namespace pundo
