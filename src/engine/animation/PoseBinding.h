#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pundo {

class Component;
class SceneObject;
struct FieldInfo;

// A value for each of a list of properties.
using PoseValues = std::vector<Vec4>;

// The object that a track or a cue names: the root itself when the name is empty, a descendant by name or by a path
// that starts at one, or with a leading "/" an object of the scene. Logs an error when there is none.
Ref<SceneObject> FindAnimated(SceneObject& root, const std::string& name);

// Ties properties to the objects below a root, and writes poses to them.
class PoseBinding {
public:
    // Whether a position, rotation or scale is applied on top of the one that the object had, or replaces it.
    enum class Mode { OnRestPose, Absolute };

    explicit PoseBinding(Mode mode = Mode::OnRestPose) : mode(mode) {}

    // Binds the properties that have been appended to the list since the last call.
    void Bind(SceneObject& root, const std::vector<AnimatedProperty>& properties);
    // The pose that leaves everything as it was found.
    const PoseValues& Rest() const { return rest; }
    // Touches only what differs from the pose written last.
    void Write(const PoseValues& pose);
    // Makes the next Write touch everything, for when others have moved the objects.
    void ForgetWritten();

private:
    struct Target {
        AnimatedProperty::Kind kind;
        Ref<SceneObject> object;
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        int shape = -1;
        Vec3 restVector{0};
        Quat restRotation{1, 0, 0, 0};
        Vec4 written{kInfinity};
    };

    Vec4 BindPlace(Target& target) const;
    static Vec4 BindField(Target& target, const AnimatedProperty& property);
    static void WriteTo(const Target& target, Vec4 value);

    Mode mode;
    std::vector<Target> targets;
    PoseValues rest;
};

}  // namespace pundo
