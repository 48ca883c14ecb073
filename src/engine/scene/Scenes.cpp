/*
 * Answers searches over the object trees and passes scene loads and unloads to SceneChanges as
 * requests. Searches start from the list that AllRoots joins together and give results in the
 * order of a walk through it. Objects are found by walking. Components are first gathered from the
 * ComponentIndex and sorted into that same order, and the trees are walked only when there are too
 * many candidates, so both ways must agree on order and on what counts as findable.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <optional>

#include "engine/data/Resources.h"
#include "engine/scene/ComponentIndex.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/SceneLoader.h"

namespace pundo {
namespace {

// Doomed objects are left out even of a search that takes inactive ones.
bool IsFindable(const SceneObject& object, Search search) {
    return (search == Search::WithInactive || object.IsActive()) && !object.IsDoomed();
}

// Walks the trees in order until the visitor answers true.
template <class Visitor>
bool VisitObjects(const std::vector<SceneObject*>& objects, Search search, const Visitor& visit) {
    for (SceneObject* object : objects) {
        // An object passed over takes its whole subtree with it.
        if (!IsFindable(*object, search)) continue;
        // An object comes before its children. A true from any depth passes up through the
        // recursion and ends the walk.
        if (visit(*object) || VisitObjects(object->RawChildren(), search, visit)) return true;
    }
    return false;
}

std::vector<SceneObject*> AllRoots() {
    const Lifecycle& lifecycle = World<Lifecycle>();
    std::vector<SceneObject*> roots;
    // The active scene stands first in `open`, so its objects are met first and the kept ones
    // last.
    for (const Scene& scene : lifecycle.open) roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
    roots.insert(roots.end(), lifecycle.kept.roots.begin(), lifecycle.kept.roots.end());
    return roots;
}

// With more candidates than this, walking the trees is cheaper than placing each one in them.
constexpr std::size_t kMostPlaced = 24;

// Where the walk of the trees meets a component: the place of its top among the roots, then at each object the
// place of the next one down, counted after the object's components, and last the component's place among those of
// its own object. Compared in turn, two places order components as the walk meets them. Empty when the walk would
// not meet it.
std::vector<std::size_t> PlaceInTrees(const Component& component, Search search,
                                      const std::vector<SceneObject*>& roots) {
    if (component.IsDoomed()) return {};
    const SceneObject* object = component.Object().Get();
    const std::vector<Component*>& own = object->RawComponents();
    std::vector<std::size_t> place{static_cast<std::size_t>(std::ranges::find(own, &component) - own.begin())};
    for (const SceneObject* parent = object->RawParent(); parent; object = parent, parent = parent->RawParent()) {
        // Checks the objects below the top; the top itself is left to IsFindable after the loop.
        if (search == Search::Active && !object->IsActiveSelf()) return {};
        const std::vector<SceneObject*>& siblings = parent->RawChildren();
        const auto index = static_cast<std::size_t>(std::ranges::find(siblings, object) - siblings.begin());
        // Under a parent with two components, those are 0 and 1 and the second child is 3, so an
        // object's own components sort before anything below it.
        place.push_back(parent->RawComponents().size() + index);
    }
    // `object` is now the top of its tree. A tree outside the open scenes and the kept objects
    // gets no place.
    const auto top = std::ranges::find(roots, object);
    if (top == roots.end() || !IsFindable(*object, search)) return {};
    place.push_back(static_cast<std::size_t>(top - roots.begin()));
    // The place was built from the bottom up. The second component of the first child of the
    // second root, which has two components itself, ends as {1, 2, 1}; that root's own second
    // component, {1, 1}, sorts before it.
    std::ranges::reverse(place);
    return place;
}

struct Placed {
    std::vector<std::size_t> place;
    void* found;
};

// The candidates that the walk would meet, in its order; none when there are too many to place, and the trees must
// be walked instead.
std::optional<std::vector<Placed>> PlaceCandidates(EntityCast cast, Search search,
                                                   const std::vector<SceneObject*>& roots) {
    std::vector<std::pair<Component*, void*>> candidates;
    World<ComponentIndex>().Gather(cast, candidates);
    // An empty list is a final answer, that nothing matches; only nullopt sends the caller to the
    // trees.
    if (candidates.size() > kMostPlaced) return std::nullopt;
    std::vector<Placed> placed;
    for (const auto& [component, found] : candidates) {
        if (std::vector<std::size_t> place = PlaceInTrees(*component, search, roots); !place.empty())
            placed.push_back({std::move(place), found});
    }
    std::ranges::sort(placed, {}, &Placed::place);
    return placed;
}

bool RequestLoad(SceneChanges::Change change) {
    if (!Scenes::Exists(change.scene)) {
        Log::Error("there is no scene \"{}\"", change.scene);
        return false;
    }
    // Has to come before the request, which moves the name away.
    ReadSceneAhead(change.scene);
    World<SceneChanges>().Request(std::move(change));
    return true;
}

}  // namespace

bool Scenes::Load(std::string_view name, LoadMode mode) {
    return RequestLoad({.scene = std::string(name), .mode = mode});
}

bool Scenes::LoadAsync(std::string_view name, Callback<> done, LoadMode mode) {
    // Called in frame 100, the change waits for frame 101 at the earliest.
    return RequestLoad({.scene = std::string(name), .mode = mode, .firstFrame = Time::Frame() + 1, .done = done});
}

void Scenes::Unload(std::string_view name) {
    World<SceneChanges>().Request({.scene = std::string(name), .unload = true});
}
bool Scenes::Exists(std::string_view name) {
    return SceneFileExists(name);
}
bool Scenes::IsLoading() {
    return !World<SceneChanges>().waiting.empty();
}
Scene& Scenes::Active() {
    // Relies on `open` holding at least one scene at all times, as front() of an empty list is
    // undefined.
    return World<Lifecycle>().open.front();
}

std::vector<std::string> Scenes::LoadedNames() {
    std::vector<std::string> names;
    for (const Scene& scene : World<Lifecycle>().open) {
        if (!scene.name.empty()) names.push_back(scene.name);
    }
    return names;
}

std::vector<std::string> Scenes::BuildOrder() {
    std::vector<std::string> names;
    for (const Node& name : Resources::Read("Settings/Scenes")["scenes"].items) names.push_back(name.AsString());
    return names;
}

void Scenes::Keep(Ref<SceneObject> object) {
    World<Lifecycle>().MoveToTop({object}, World<Lifecycle>().kept);
}
void Scenes::Place(const std::vector<Ref<SceneObject>>& objects) {
    World<Lifecycle>().MoveToTop(objects, Active());
}
Event<const std::string&, LoadMode>& Scenes::OnLoaded() {
    return World<SceneChanges>().onLoaded;
}
Event<const std::string&>& Scenes::OnUnloaded() {
    return World<SceneChanges>().onUnloaded;
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
    const std::vector<SceneObject*> roots = AllRoots();
    return {roots.begin(), roots.end()};
}

Ref<SceneObject> Scenes::FindObject(std::string_view nameOrPath, Search search) {
    const bool fromTop = nameOrPath.starts_with('/');
    if (fromTop) nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.find('/');

    Ref<SceneObject> found;
    VisitObjects(AllRoots(), search, [&](SceneObject& object) {
        // For "/Root/Arm/Hand" the walk looks for a parentless object named "Root" and asks it for
        // "Arm/Hand". Without a slash inside, substr takes the whole name.
        if (object.Name() != nameOrPath.substr(0, slash) || (fromTop && object.RawParent())) return false;
        const Ref<SceneObject> end =
            slash == std::string_view::npos ? Ref(object) : object.FindChild(nameOrPath.substr(slash + 1));
        // FindChild is not told about the search, so its result is checked here. If it fails, the
        // walk goes on to the next object with the first name.
        if (end && IsFindable(*end, search)) found = end;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> Scenes::FindTagged(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    VisitObjects(AllRoots(), Search::Active, [&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(object);
        // Never true, so that the walk goes through all the trees.
        return false;
    });
    return found;
}

void* Scenes::FindComponent(EntityCast cast, Search search) {
    const std::vector<SceneObject*> roots = AllRoots();
    // The candidates are sorted, so the front one is what the walk would have met first.
    if (const auto placed = PlaceCandidates(cast, search, roots))
        return placed->empty() ? nullptr : placed->front().found;
    for (const SceneObject* root : roots) {
        if (!IsFindable(*root, search)) continue;
        if (void* found = root->FindComponent(cast, SceneObject::Reach::Down, search)) return found;
    }
    return nullptr;
}

std::vector<void*> Scenes::FindComponents(EntityCast cast, Search search) {
    std::vector<void*> found;
    const std::vector<SceneObject*> roots = AllRoots();
    if (const auto placed = PlaceCandidates(cast, search, roots)) {
        for (const Placed& each : *placed) found.push_back(each.found);
        return found;
    }
    for (const SceneObject* root : roots) {
        if (!IsFindable(*root, search)) continue;
        const std::vector<void*> below = root->FindComponents(cast, SceneObject::Reach::Down, search);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace pundo
