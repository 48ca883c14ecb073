/*
 * Builds dormant objects from planned data in two passes. The first has the planner settle the
 * whole tree, then creates every object with its components and notes in each plan what was built.
 * FillFields must come after it, because a field may refer to any object of the tree, including
 * one created later than its own. While fields are read, `current` is the object that relative
 * paths start from and that errors are reported against.
 */
#include "engine/data/loading/ObjectBuilder.h"

#include <fmt/format.h>

#include "engine/data/DataSurvey.h"
#include "engine/scene/Component.h"

namespace pundo {
namespace {

// The pick is "Type" or "Type#label"; the type may be a base of the component's.
Component* PickComponent(const ObjectPlan& plan, std::string_view pick) {
    // Without a '#' the mark is the end of the text and the first component of a fitting type is
    // taken. For "Light#left" the type is "Light" and the label "#left", since plans keep the '#'
    // in their labels.
    const std::size_t mark = std::min(pick.find('#'), pick.size());
    const TypeInfo* type = TypeRegistry::Find(pick.substr(0, mark), TypeOf<Component>());
    for (const ComponentPlan& component : plan.components) {
        const bool labelFits = mark == pick.size() || component.label == pick.substr(mark);
        if (type && component.type->IsA(*type) && labelFits) return component.built;
    }
    return nullptr;
}

void NoteUse(const TypeInfo& componentType) {
    DataSurvey* survey = FindInWorld<DataSurvey>();
    if (!survey) return;
    // Base types are noted along with the type itself.
    for (const TypeInfo* type = &componentType; type; type = type->base) survey->componentTypes.insert(type->name);
}

}  // namespace

ObjectBuilder::ObjectBuilder(bool isFragment) : isFragment(isFragment), planner(errors, isFragment) {
    checksRequired = !isFragment;
}

Ref<SceneObject> ObjectBuilder::CreateTemplate(const Definition& definition) {
    planner.AddTemplate(definition);
    const ObjectPlan& root = *planner.Top().children.at(0);
    CreatePlanned();
    return root.built;
}

std::vector<Ref<SceneObject>> ObjectBuilder::CreateObjects(const ResourceFile& file) {
    planner.AddFile(file);
    return CreatePlanned();
}

std::vector<Ref<SceneObject>> ObjectBuilder::CreatePlanned() {
    // Finishing can still move and add objects, so nothing may be created before it.
    planner.Finish();
    CreateChildren(planner.Top());
    std::vector<Ref<SceneObject>> roots;
    for (const ObjectPlan* root : planner.Top().children) roots.emplace_back(root->built);
    return roots;
}

void ObjectBuilder::CreateChildren(ObjectPlan& parent) {
    // Stable, so equal orders keep their planned sequence: orders 0, -1, 0 give the second child,
    // then the first, then the third.
    std::ranges::stable_sort(parent.children, {}, &ObjectPlan::order);
    for (ObjectPlan* plan : parent.children) {
        // The top plan stands for the scene and has nothing built, so its children are created
        // without a parent.
        SceneObject& object =
            *(parent.built ? SceneObject::Create(plan->name, parent.built) : SceneObject::CreateDormant(plan->name));
        object.SetLocalPose(plan->position, plan->rotation);
        object.SetLocalScale(plan->scale);
        object.SetActive(plan->active);
        object.SetTag(plan->tag);
        // An object without a layer takes its parent's, which is already set because parents are
        // created before their children.
        object.SetLayer(plan->layer.value_or(parent.built ? parent.built->Layer() : 0));
        for (ComponentPlan& component : plan->components) {
            component.built = &object.AddComponent(*component.type);
            NoteUse(*component.type);
        }
        // Must be set before the recursion below, which reads it as the children's parent.
        plan->built = &object;
        created.push_back(plan);
        names[plan->name].push_back(plan);
        CreateChildren(*plan);
    }
}

void ObjectBuilder::FillFields() {
    for (ObjectPlan* plan : created) {
        current = plan;
        for (const ComponentPlan& component : plan->components) {
            // Caught for each component, so that an error is reported with its object and does not
            // leave the loop.
            try {
                // The cast to void* gives the address of the complete object, whatever its type,
                // rather than of its Component part.
                ReadFields(*component.fields, *component.type, dynamic_cast<void*>(component.built));
            } catch (const DataError& error) {
                Report(error);
            }
        }
    }
}

void ObjectBuilder::Report(const DataError& error) {
    errors.Report(error, current->Path());
}

std::vector<Entity*> ObjectBuilder::FindObjects(const Node& path) {
    // In "../Door:Lock#front" the last colon splits the object path "../Door" from the pick
    // "Lock#front". Without a colon the objects themselves are meant.
    const std::string_view text = path.text;
    const std::size_t colon = text.rfind(':');
    const std::string_view objectPath = text.substr(0, colon);
    const std::size_t wildcard = objectPath.find('*');
    // A reference handed over as a template argument starts from the object that gave it; others
    // start from the one being filled.
    ObjectPlan& start = path.origin ? planner.WithId(path.origin) : *current;

    std::vector<Entity*> found;
    for (const ObjectPlan* plan : FollowPath(start, objectPath, path, &names)) {
        // A path can reach the top plan, which has no object.
        if (!plan->built) continue;
        if (colon == std::string_view::npos) {
            found.push_back(plan->built);
        } else if (Component* component = PickComponent(*plan, text.substr(colon + 1))) {
            found.push_back(component);
        }
    }
    // In a fragment only a path that starts with "./" must lead somewhere, since others may point
    // outside it.
    if (!found.empty() || (isFragment && !text.starts_with("./"))) return found;
    // A wildcard may match nothing, but the object that it looks into must be there.
    if (wildcard != std::string_view::npos &&
        !FollowPath(start, objectPath.substr(0, objectPath.rfind('/', wildcard)), path, &names).empty()) {
        return found;
    }
    path.Fail(fmt::format("'{}' leads to nothing", text));
}

}  // namespace pundo
