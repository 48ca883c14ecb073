#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace pundo {

// A named set of object trees that are loaded and unloaded together.
struct Scene {
    std::string name;
    std::vector<SceneObject*> roots;
    bool dormant = false;
};

enum class LoadMode { Replace, Add };

// The open scenes. The scene "X" is the resource "Scenes/X".
struct Scenes {
    // The old scenes are destroyed before the new one wakes. Called during a frame, the change happens at that
    // frame's end. An unknown scene is logged and answers false.
    static bool Load(std::string_view name, LoadMode mode = LoadMode::Replace);
    // The change happens at the end of a later frame; `done` runs after onLoaded.
    static bool LoadAsync(std::string_view name, Callback<> done = {}, LoadMode mode = LoadMode::Replace);
    static void Unload(std::string_view name);
    static bool Exists(std::string_view name);
    static bool IsLoading();

    // The first of the open scenes, where new objects go. Before any load it is an empty one without a name.
    static Scene& Active();
    static const std::string& ActiveName() { return Active().name; }
    static std::vector<std::string> LoadedNames();
    // The list `scenes` of the resource "Settings/Scenes". The game starts with the first.
    static std::vector<std::string> BuildOrder();

    // Takes the object to the top of the tree, where scene loads leave it alone.
    static void Keep(Ref<SceneObject> object);
    // Takes objects to the top of the active scene. Dormant ones wake there, together.
    static void Place(const std::vector<Ref<SceneObject>>& objects);

    static Event<const std::string&, LoadMode>& OnLoaded();
    static Event<const std::string&>& OnUnloaded();

    // The tops of all open scenes, then the kept objects.
    static std::vector<Ref<SceneObject>> Roots();
    // By name anywhere, by "Parent/Child" anywhere, or by "/Root/Child" from the top.
    static Ref<SceneObject> FindObject(std::string_view nameOrPath, Search search = Search::Active);
    static std::vector<Ref<SceneObject>> FindTagged(std::string_view tag);

    // In tree order; looked up while few components are of the type, else every object is walked: keep the result.
    template <class T>
    static Ref<T> Find(Search search = Search::Active) {
        return static_cast<T*>(FindComponent(&CastEntity<T>, search));
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
        return SceneObject::Typed<T>(FindComponents(&CastEntity<T>, search));
    }
    static void* FindComponent(EntityCast cast, Search search);
    static std::vector<void*> FindComponents(EntityCast cast, Search search);
};

}  // namespace pundo
