#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Node.h"

namespace pundo {

class Component;
class SceneObject;
struct TypeInfo;

// A component as the data asks for it, with all overrides merged into its fields.
struct ComponentPlan {
    const TypeInfo* type = nullptr;
    std::string label;
    const Node* fields = nullptr;
    Component* built = nullptr;
};

// An object as the data asks for it. The plan without a parent stands for the scene, and is no object.
struct ObjectPlan {
    std::string Path() const;
    ObjectPlan& Top();
    bool IsWithin(const ObjectPlan& ancestor) const;
    void MoveUnder(ObjectPlan* newParent);

    int id = 0;  // what a Node's origin refers to
    std::string name;
    std::string tag;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::optional<int> layer;
    float order = 0;
    bool active = true;
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan*> children;
    ObjectPlan* parent = nullptr;
    ObjectPlan* slot = nullptr;  // where the children that an instance adds go
    SceneObject* built = nullptr;
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

// The objects of a tree, by name.
using NameIndex = std::unordered_map<std::string, std::vector<ObjectPlan*>, NameHash, std::equal_to<>>;

// Follows a path such as "../Door", "/Town/Gate", "~Bell" or "./Seats/*". Empty when it leads nowhere. An ambiguous
// `~` is thrown as a DataError at `place`. The index only makes it quicker: it lists every object of the tree by
// name, and may still list some that have left the tree or been renamed since.
std::vector<ObjectPlan*> FollowPath(ObjectPlan& start, std::string_view path, const Node& place,
                                    const NameIndex* index = nullptr);

}  // namespace pundo
