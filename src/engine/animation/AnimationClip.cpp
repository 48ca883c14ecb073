/*
 * Keeps a clip's events in order of time, finds clips by name, and makes clips from data nodes,
 * read in place or fetched from an animation set.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipReader.h"

namespace pundo {

void AnimationClip::AddEvent(ClipEvent event) {
    // An event goes behind those of equal time, so events of one moment keep the order in which
    // they were added.
    const auto place = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
    events.insert(place, std::move(event));
}

std::shared_ptr<AnimationClip> FindClip(const ClipList& clips, std::string_view name) {
    const auto* found = FindIf(clips, [&](const auto& clip) { return clip->name == name; });
    return found ? *found : nullptr;
}

ClipField ClipField::FromNode(const Node& node) {
    if (node.IsNull()) return {};
    if (node.IsMap()) return {ReadClip("", node, {})};

    const std::string& path = node.AsString();
    // Splits at the last slash, so a set's path may hold slashes itself: "a/b/run" is the clip
    // "run" of the set "a/b".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) node.Fail("a clip is written as <animation set>/<clip name>");
    auto clip = FindClip(AnimationSet::Load(path.substr(0, slash), node)->clips, path.substr(slash + 1));
    if (!clip) node.Fail(fmt::format("unknown clip '{}'", path));
    return {clip};
}

}  // namespace pundo
