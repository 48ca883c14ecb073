/*
 * Ties a list of animated properties to live objects and copies poses, one Vec4 for each property,
 * onto them. Bind looks up every new property once and stores a target and a rest value under the
 * property's index, so targets, rest pose and any pose given to Write must line up by position.
 * Write compares each value with the one written last and passes on just the changed ones, which
 * WriteTo sends to a component's field, a blend shape, or the object's transform or active switch.
 */
#include "engine/animation/PoseBinding.h"

#include "engine/animation/BlendShapes.h"
#include "engine/scene/Scenes.h"

namespace pundo {
namespace {

using Kind = AnimatedProperty::Kind;

// Casting to void* gives the start of the complete object, wherever its Component base lies inside
// it, and the field is located from there.
void* AddressOf(const FieldInfo& field, Component& component) {
    return field.In(dynamic_cast<void*>(&component));
}

// Kinds without a case are read as a float, so a further kind of field needs a case both here and
// in WriteField.
Vec4 ReadField(const FieldInfo& field, Component& component) {
    const void* address = AddressOf(field, component);
    switch (field.type->kind) {
        case ValueType::Kind::Bool: return Vec4(*static_cast<const bool*>(address));
        case ValueType::Kind::Int: return Vec4(*static_cast<const int*>(address));
        case ValueType::Kind::Vec2: return Vec4(*static_cast<const Vec2*>(address), 0, 0);
        case ValueType::Kind::Vec3: return Vec4(*static_cast<const Vec3*>(address), 0);
        case ValueType::Kind::Color: return static_cast<const Color*>(address)->ToVec4();
        default: return Vec4(*static_cast<const float*>(address));
    }
}

void WriteField(const FieldInfo& field, Component& component, Vec4 value) {
    // Goes through the setter instead of the memory, and skips the OnFieldsChanged below. As with
    // every switch here, a curve from 0 to 1 turns it on at 0.5.
    if (field.name == "enabled") return component.SetEnabled(value.x >= 0.5f);
    void* address = AddressOf(field, component);
    switch (field.type->kind) {
        case ValueType::Kind::Bool: *static_cast<bool*>(address) = value.x >= 0.5f; break;
        case ValueType::Kind::Int: *static_cast<int*>(address) = RoundToInt(value.x); break;
        case ValueType::Kind::Vec2: *static_cast<Vec2*>(address) = Vec2(value); break;
        case ValueType::Kind::Vec3: *static_cast<Vec3*>(address) = Vec3(value); break;
        case ValueType::Kind::Color: *static_cast<Color*>(address) = Color::FromVec4(value); break;
        default: *static_cast<float*>(address) = value.x; break;
    }
    component.OnFieldsChanged();
}

// For "Arm/Hand/Ring" it looks for "Arm" among the descendants and hands "Hand/Ring" to FindChild.
// Without a slash, substr takes the whole name and the first find is the answer.
Ref<SceneObject> FindBelow(SceneObject& root, const std::string& path) {
    const std::size_t slash = path.find('/');
    const Ref<SceneObject> first = root.FindDescendant(path.substr(0, slash));
    return first && slash != std::string::npos ? first->FindChild(path.substr(slash + 1)) : first;
}

}  // namespace

Ref<SceneObject> FindAnimated(SceneObject& root, const std::string& name) {
    if (name.empty()) return root;
    const auto found = name.starts_with('/') ? Scenes::FindObject(name, Search::WithInactive) : FindBelow(root, name);
    if (!found) Log::Error("{}: there is no '{}' to animate", root.Path(), name);
    return found;
}

void PoseBinding::Bind(SceneObject& root, const std::vector<AnimatedProperty>& properties) {
    // Starts after the targets that exist already, so the list may grow at its end but must not be
    // reordered or cut.
    for (std::size_t i = targets.size(); i < properties.size(); ++i) {
        const AnimatedProperty& property = properties[i];
        // The target and its rest value are added before the lookup, so a property that finds
        // nothing still fills its index. Such a target has nothing to write to, and WriteTo passes
        // over it.
        Target& target = targets.emplace_back(Target{property.kind});
        Vec4& restValue = rest.emplace_back(0);
        if (property.kind == Kind::ShapeWeight) {
            // A model without that shape goes without it.
            if (const auto shapes = root.GetInChildren<BlendShapes>(Search::WithInactive)) {
                target.component = shapes;
                target.shape = shapes->IndexOf(property.target);
            }
        } else if ((target.object = FindAnimated(root, property.target))) {
            restValue = property.kind == Kind::Field ? BindField(target, property) : BindPlace(target);
        }
    }
}

// Returns the rest value and sets the base that WriteTo combines with it. One of the two holds the
// place as found and the other is neutral: 0 for position and angles, 1 for scale. For an object
// found at x = 3, an animated 2 gives 5 on the rest pose and 2 in absolute mode, and the rest
// value gives 3 in both.
Vec4 PoseBinding::BindPlace(Target& target) const {
    const SceneObject& object = *target.object;
    const bool absolute = mode == Mode::Absolute;
    switch (target.kind) {
        case Kind::Position:
            target.restVector = absolute ? Vec3(0) : object.LocalPosition();
            return Vec4(absolute ? object.LocalPosition() : Vec3(0), 0);
        case Kind::Rotation:
            target.restRotation = absolute ? kNoRotation : object.LocalRotation();
            return Vec4(absolute ? object.LocalEuler() : Vec3(0), 0);
        case Kind::Scale:
            target.restVector = absolute ? Vec3(1) : object.LocalScale();
            return Vec4(absolute ? object.LocalScale() : Vec3(1), 0);
        default: return Vec4(object.IsActiveSelf());
    }
}

Vec4 PoseBinding::BindField(Target& target, const AnimatedProperty& property) {
    const TypeInfo& type = *TypeRegistry::Find(property.component, TypeOf<Component>());
    for (Component* component : target.object->RawComponents()) {
        if (!component->GetType().IsA(type)) continue;
        target.component = component;
        // Looked up in the component's actual type, which may derive from the one that the
        // property names.
        target.field = component->GetType().FindField(property.field);
        return ReadField(*target.field, *component);
    }
    Log::Error("{}: there is no {} to animate", target.object->Path(), property.component);
    return Vec4(0);
}

void PoseBinding::Write(const PoseValues& pose) {
    // Switching an object on runs game code, which may bind anew: no iterator is kept.
    for (std::size_t i = 0; i < targets.size() && i < pose.size(); ++i) {
        if (targets[i].written == pose[i]) continue;
        // Noted before the write, because code run by the write may come back here: a nested
        // ForgetWritten would otherwise be overwritten by the old value.
        targets[i].written = pose[i];
        WriteTo(targets[i], pose[i]);
    }
}

void PoseBinding::WriteTo(const Target& target, Vec4 value) {
    if (Component* component = target.component.Get()) {
        // Only Field targets have a field, so a component without one is a BlendShapes, and the
        // cast relies on that.
        if (target.field) return WriteField(*target.field, *component, value);
        return static_cast<BlendShapes*>(component)->SetWeight(target.shape, value.x);
    }
    SceneObject* object = target.object.Get();
    if (!object) return;
    switch (target.kind) {
        case Kind::Position: return object->SetLocalPosition(target.restVector + Vec3(value));
        // With the rest rotation on the left, the animated turn is about the object's axes as they
        // stand at rest.
        case Kind::Rotation: return object->SetLocalRotation(target.restRotation * FromEuler(Vec3(value)));
        case Kind::Scale: return object->SetLocalScale(target.restVector * Vec3(value));
        case Kind::Active: return object->SetActive(value.x >= 0.5f);
        default: return;
    }
}

void PoseBinding::ForgetWritten() {
    // Infinity equals no finite value, so the comparison in Write fails for each target.
    for (Target& target : targets) target.written = Vec4(kInfinity);
}

}  // namespace pundo
