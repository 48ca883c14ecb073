/*
 * Builds object trees from resource files and copies existing trees. Both ways create the objects
 * first and fill their fields afterwards. The results are dormant, so the caller decides when they
 * enter a scene and wake.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/data/CopyValue.h"
#include "engine/data/loading/ObjectBuilder.h"
#include "engine/scene/Component.h"

namespace pundo {
namespace {

// "Town" gives "Scenes/Town", which names both the scene's file and its folder.
std::string ScenePath(std::string_view sceneName) {
    return fmt::format("Scenes/{}", sceneName);
}

// Copies a tree in two passes, because a field may refer to any part of it.
class TreeCopier {
public:
    Ref<SceneObject> Copy(const SceneObject& source) {
        // The dormant root is inactive and children take that from their parent, so AddComponent
        // wakes nothing before the fields are copied.
        const Ref<SceneObject> root = SceneObject::CreateDormant(source.Name());
        CopyStructure(source, *root);
        for (const auto& [from, to] : components) {
            // The casts to void give the address of the whole component, which can differ from
            // that of its Component base when a class has several bases.
            CopyFields(from->GetType(), dynamic_cast<const void*>(from), dynamic_cast<void*>(to), copies);
        }
        return root;
    }

private:
    void CopyStructure(const SceneObject& source, SceneObject& copy) {
        copy.SetLocalPose(source.LocalPosition(), source.LocalRotation());
        copy.SetLocalScale(source.LocalScale());
        copy.SetActive(source.IsActiveSelf());
        copy.SetTag(source.Tag());
        copy.SetLayer(source.Layer());
        copies[&source] = &copy;
        // Doomed components are copied too, since InstantiateEntity finds a component's
        // counterpart by its index and the two lists must match.
        for (const Component* component : source.RawComponents()) {
            Component& added = copy.AddComponent(component->GetType());
            copies[component] = &added;
            components.emplace_back(component, &added);
        }
        for (const SceneObject* child : source.RawChildren()) {
            // Under a doomed source every child counts as doomed, so the test on the child alone
            // would leave the copy without children. Under a source that is not doomed, doomed
            // children are left out.
            if (!child->IsDoomed() || source.IsDoomed())
                CopyStructure(*child, *SceneObject::Create(child->Name(), copy));
        }
    }

    EntityCopies copies;
    std::vector<std::pair<const Component*, Component*>> components;
};

void ReadAhead(std::string_view sceneName, bool withTemplates) {
    ResourceFiles& files = World<ResourceFiles>();
    std::vector<std::string> paths{ScenePath(sceneName)};
    std::ranges::move(files.PathsIn(ScenePath(sceneName)), std::back_inserter(paths));
    if (withTemplates) std::ranges::move(files.PathsIn("Templates"), std::back_inserter(paths));
    files.ReadAhead(paths);
}

}  // namespace

bool SceneFileExists(std::string_view sceneName) {
    return World<ResourceFiles>().Exists(ScenePath(sceneName));
}

void ReadSceneAhead(std::string_view sceneName) {
    ReadAhead(sceneName, false);
}

void ReadSceneAndTemplatesAhead(std::string_view sceneName) {
    ReadAhead(sceneName, true);
}

std::vector<Ref<SceneObject>> BuildScene(std::string_view sceneName) {
    return BuildObjects(ScenePath(sceneName));
}

std::vector<Ref<SceneObject>> BuildObjects(std::string_view resourcePath) {
    const ResourceFile* file = World<ResourceFiles>().Find(resourcePath);
    // A missing file gives an empty list, not an exception.
    if (!file) return {};
    ObjectBuilder builder;
    std::vector<Ref<SceneObject>> roots = builder.CreateObjects(*file);
    builder.FillFields();
    return roots;
}

Ref<SceneObject> CopyTree(const SceneObject& source) {
    return TreeCopier().Copy(source);
}

}  // namespace pundo
