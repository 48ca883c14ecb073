#include "engine/data/loading/ObjectPlan.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Lists.h"

namespace pundo {
namespace {

using Plans = std::vector<ObjectPlan*>;

void CollectNamed(ObjectPlan& within, std::string_view name, const ObjectPlan* skipped, Plans& found) {
    for (ObjectPlan* child : within.children) {
        if (child == skipped) continue;
        if (child->name == name) found.push_back(child);
        CollectNamed(*child, name, nullptr, found);
    }
}

// As CollectNamed from the start, but gives up, false, once more than `budget` objects would be looked at.
bool CollectNamedWithin(ObjectPlan& within, std::string_view name, Plans& found, int& budget) {
    for (ObjectPlan* child : within.children) {
        if (--budget < 0) return false;
        if (child->name == name) found.push_back(child);
        if (!CollectNamedWithin(*child, name, found, budget)) return false;
    }
    return true;
}

void CollectDescendants(ObjectPlan& within, Plans& found) {
    for (ObjectPlan* child : within.children) {
        found.push_back(child);
        CollectDescendants(*child, found);
    }
}

// What the search below would find, worked out from the plans of that name alone, or null when it would find more
// than one and so fail: the slow search then words the failure.
std::optional<Plans> FindNearestIn(const ObjectPlan& start, std::string_view name, const Plans& named) {
    std::vector<const ObjectPlan*> levels;  // the start, its parent, and so on up to the top
    for (const ObjectPlan* level = &start; level; level = level->parent) levels.push_back(level);
    const std::size_t startDepth = levels.size() - 1;
    constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();
    std::size_t nearest = kNowhere;
    Plans found;
    bool isLevel = false;  // whether what was found is the level itself
    for (ObjectPlan* candidate : named) {
        if (candidate->name != name) continue;
        // The first level on the way up from the candidate: where the two ways up meet, level with each other.
        std::size_t depth = 0;
        const ObjectPlan* top = candidate;
        for (; top->parent; top = top->parent) ++depth;
        if (top != levels.back()) continue;
        const ObjectPlan* meeting = candidate;
        for (; depth > startDepth; --depth) meeting = meeting->parent;
        for (; meeting != levels[startDepth - depth]; --depth) meeting = meeting->parent;
        const std::size_t level = startDepth - depth;
        if (level > nearest) continue;
        // Only one that may come nearest is followed again through the lists of children, the way the search comes
        // down, which leaves out what is no longer in the tree.
        const auto isListed = [](const ObjectPlan* at) { return Contains(at->parent->children, at); };
        bool listed = true;
        for (const ObjectPlan* at = candidate; at != meeting && listed; at = at->parent) listed = isListed(at);
        if (!listed) continue;
        // A level's own name comes before the rest of it, except at the start, whose own children come first.
        const bool itself = candidate == levels[level];
        if (level < nearest || (itself != isLevel && itself == (level > 0))) {
            nearest = level;
            isLevel = itself;
            found = {candidate};
        } else if (itself == isLevel) {
            found.push_back(candidate);
        }
    }
    if (found.size() > 1) return std::nullopt;
    return found;
}

Plans FindNearest(ObjectPlan& start, std::string_view name, const Node& place, const NameIndex* index) {
    if (index) {
        // Most of what is looked for is below the start, in a small part of the tree that is quicker to search than
        // the others of that name are to place.
        constexpr int kSmallPart = 64;
        int budget = kSmallPart;
        Plans below;
        if (CollectNamedWithin(start, name, below, budget)) {
            if (below.size() == 1) return below;
            if (below.empty() && start.name == name) return {&start};
        }
        const auto named = index->find(name);
        if (named == index->end()) return {};
        if (std::optional<Plans> found = FindNearestIn(start, name, named->second)) return *std::move(found);
    }
    Plans found;
    const ObjectPlan* searched = nullptr;
    for (ObjectPlan* level = &start; level && found.empty(); level = level->parent) {
        if (level != &start && level->name == name) return {level};
        CollectNamed(*level, name, searched, found);
        if (found.empty() && level->name == name) return {level};
        searched = level;
    }
    if (found.size() > 1) {
        place.Fail(fmt::format("'~{}' could be {} or {}", name, found[0]->Path(), found[1]->Path()));
    }
    return found;
}

void TakeStep(ObjectPlan& from, std::string_view step, Plans& reached) {
    if (step.empty() || step == ".") return reached.push_back(&from);
    if (step == "**") return CollectDescendants(from, reached);
    if (step == "..") {
        if (from.parent) reached.push_back(from.parent);
        return;
    }
    const bool isPrefix = step.ends_with('*');
    for (ObjectPlan* child : from.children) {
        if (isPrefix && child->name.starts_with(step.substr(0, step.size() - 1))) reached.push_back(child);
        if (!isPrefix && child->name == step) return reached.push_back(child);
    }
}

// The same as TakeStep for a step without '*', which reaches one object at the most.
ObjectPlan* TakeOneStep(ObjectPlan& from, std::string_view step) {
    if (step.empty() || step == ".") return &from;
    if (step == "..") return from.parent;
    const auto child = std::ranges::find(from.children, step, &ObjectPlan::name);
    return child != from.children.end() ? *child : nullptr;
}

std::string_view NextStep(std::string_view& path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    return step;
}

}  // namespace

std::string ObjectPlan::Path() const {
    return parent ? parent->Path() + "/" + (name.empty() ? "(unnamed)" : name) : "";
}

ObjectPlan& ObjectPlan::Top() {
    return parent ? parent->Top() : *this;
}

bool ObjectPlan::IsWithin(const ObjectPlan& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void ObjectPlan::MoveUnder(ObjectPlan* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
}

Plans FollowPath(ObjectPlan& start, std::string_view path, const Node& place, const NameIndex* index) {
    Plans reached{path.starts_with('/') ? &start.Top() : &start};
    if (path.starts_with('~')) reached = FindNearest(start, NextStep(path).substr(1), place, index);
    if (reached.size() == 1 && path.find('*') == std::string_view::npos) {
        ObjectPlan* at = reached[0];
        while (at && !path.empty()) at = TakeOneStep(*at, NextStep(path));
        return at ? Plans{at} : Plans{};
    }
    while (!path.empty()) {
        const std::string_view step = NextStep(path);
        Plans next;
        for (ObjectPlan* from : reached) TakeStep(*from, step, next);
        reached = std::move(next);
    }
    return reached;
}

}  // namespace pundo
