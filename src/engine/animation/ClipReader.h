#pragma once

#include "engine/animation/AnimationClip.h"

namespace pundo {

// Reads a clip, which may be based on the known ones. Throws a DataError.
std::shared_ptr<AnimationClip> ReadClip(std::string name, const Node& node, const ClipList& known);

// The words of a text, split at blanks.
std::vector<std::string> SplitWords(std::string_view text);
// The items of a list; anything else but null counts as a list of one.
std::vector<Node> ItemsOf(const Node& node);
// The number that a map's key spells.
float KeyAsFloat(const Node& map, std::size_t index);

}  // namespace pundo
