/*
 * Takes requests to load or unload scenes and carries them out one after another, in the order
 * asked. Request runs a change at once when nothing is under way; otherwise it stays in waiting
 * until ApplyDue reaches it. Load and Unload both empty the old scenes, raise their events and
 * finish by destroying what is doomed.
 */
#include "engine/scene/SceneChanges.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneLoader.h"

namespace pundo {

void SceneChanges::Request(Change change) {
    waiting.push_back(std::move(change));
    if (!mustWait) ApplyDue();
}

// The count is taken at the start: with two waiting, a third asked for by the first stays queued.
// A front change that is not yet due also holds back those behind it.
void SceneChanges::ApplyDue() {
    // While this is set, a Request made by a listener only queues and cannot start a second change
    // inside this one.
    const bool hadToWait = std::exchange(mustWait, true);
    // What a waking scene asks for is left for the next frame.
    for (std::size_t left = waiting.size(); left > 0 && waiting.front().firstFrame <= Time::Frame(); --left) {
        const Change change = std::move(waiting.front());
        waiting.pop_front();
        Guarded(nullptr, [&] { change.unload ? Unload(change.scene) : Load(change); });
    }
    mustWait = hadToWait;
}

void SceneChanges::Load(const Change& change) {
    Lifecycle& lifecycle = World<Lifecycle>();
    const bool replaces = change.mode == LoadMode::Replace;
    if (replaces) {
        // The new scene is listed first, so that listeners to the unloads never find the game without a scene.
        const std::vector<std::string> oldNames = Scenes::LoadedNames();
        // All are marked before the first is emptied, so a top object created in one of them
        // meanwhile starts inactive.
        for (Scene& old : lifecycle.open) old.dormant = true;
        for (Scene& old : std::views::reverse(lifecycle.open)) lifecycle.Empty(old);
        lifecycle.open = {Scene{.name = change.scene}};
        for (const std::string& name : oldNames) onUnloaded.Raise(name);
        lifecycle.DestroyDoomed();
    }
    Scene& scene = replaces ? lifecycle.open.front() : lifecycle.open.emplace_back(Scene{.name = change.scene});
    // Without a file there are no objects, but the scene stays listed and its listeners are still
    // called.
    lifecycle.MoveToTop(BuildScene(change.scene), scene);

    onLoaded.Raise(change.scene, change.mode);
    change.done.InvokeGuarded();
    lifecycle.DestroyDoomed();
}

void SceneChanges::Unload(const std::string& name) {
    Lifecycle& lifecycle = World<Lifecycle>();
    const auto scene = std::ranges::find(lifecycle.open, name, &Scene::name);
    if (scene == lifecycle.open.end()) return;
    lifecycle.Empty(*scene);
    lifecycle.open.erase(scene);
    // The list is never left empty: a default scene takes the place of the last one.
    if (lifecycle.open.empty()) lifecycle.open.emplace_back();
    if (!name.empty()) onUnloaded.Raise(name);
    lifecycle.DestroyDoomed();
}

}  // namespace pundo
