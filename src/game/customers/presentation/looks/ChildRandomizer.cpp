/*
 * Draws a child on creation, or again on request, and switches every child on or off to match.
 */
#include "game/customers/presentation/looks/ChildRandomizer.h"

#include "engine/core/Random.h"

namespace pundo {

void ChildRandomizer::Describe(Type<ChildRandomizer>& type) {
    type.Field("canAllInactive", &ChildRandomizer::canAllInactive);
    type.Operation("RandomizeChild", &ChildRandomizer::RandomizeChild);
    type.Operation("ApplyActiveChildIdx", &ChildRandomizer::ApplyActiveChildIdx);
}

void ChildRandomizer::RandomizeChild() {
    // The upper bound is excluded: three children give 0 to 2, or -1 to 2 if all may be hidden.
    ApplyActiveChildIdx(Random::Int(canAllInactive ? -1 : 0, Object()->ChildCount()));
}

void ChildRandomizer::ApplyActiveChildIdx(int idx) {
    const std::vector<Ref<SceneObject>> children = Object()->Children();
    // The empty case comes first, since without children there is no index to draw.
    childRandomIdx = children.empty() ? -1 : idx < Count(children) ? idx : Random::Int(0, Count(children));
    for (int i = 0; i < Count(children); ++i) children[i]->SetActive(i == childRandomIdx);
}

}  // namespace pundo
