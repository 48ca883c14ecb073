/*
 * Stacks the active children along one axis, aligns them across it and then sets its own length to
 * fit. A change of children only marks the group as dirty, and the late frame turns that into a
 * single Rebuild, however many came or went.
 */
#include "game/ui/layout/FlexibleLayoutGroup.h"

#include "engine/ui/Rect.h"

namespace pundo {

void FlexibleLayoutGroup::Describe(Type<FlexibleLayoutGroup>& type) {
    using Self = FlexibleLayoutGroup;
    type.Field("layoutMode", &Self::layoutMode);
    type.Field("alignment", &Self::alignment);
    type.Field("spacing", &Self::spacing);
    type.Field("paddingTop", &Self::paddingTop);
    type.Field("paddingBottom", &Self::paddingBottom);
    type.Field("paddingLeft", &Self::paddingLeft);
    type.Field("paddingRight", &Self::paddingRight);
    type.Field("autoRebuildOnEnable", &Self::autoRebuildOnEnable);
}

void FlexibleLayoutGroup::ForceTopLeftAnchor(Rect& rect) {
    rect.SetAnchor(Anchor::TopLeft);
    rect.SetPivot({0, 1});
}

void FlexibleLayoutGroup::OnEnable() {
    if (autoRebuildOnEnable) Rebuild();
}

void FlexibleLayoutGroup::CheckForRebuild() {
    // The mark is cleared before the rebuild, so a change reported during it is kept for the next
    // check.
    if (std::exchange(_dirty, false)) Rebuild();
}

// Places are worked out rightwards and downwards from the top left corner.
void FlexibleLayoutGroup::Rebuild() {
    const Ref<Rect> own = Object()->GetOrAdd<Rect>();
    const int along = layoutMode == LayoutMode::Vertical ? 1 : 0;
    const int across = 1 - along;
    const Vec2 before{paddingLeft, paddingTop};
    const Vec2 after{paddingRight, paddingBottom};
    const float room = (own->Size() - before - after)[across];
    // Start, Center and End give 0, 0.5 and 1, the part of the free room left before a child.
    const float share = static_cast<float>(alignment) / 2;

    Vec2 place = before;
    float gap = 0;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        const Ref<Rect> rect = child->Get<Rect>();
        if (!rect) continue;
        ForceTopLeftAnchor(*rect);
        if (!child->IsActiveSelf()) continue;
        // The gap is 0 for the first child and the spacing from then on. With the defaults,
        // heights of 30 and 50 start at 10 and 50, and the group becomes 110 high.
        place[along] += std::exchange(gap, spacing);
        place[across] = before[across] + (room - rect->Size()[across]) * share;
        // Places are counted downwards but offsets upwards, hence the minus.
        rect->SetOffset({place.x, -place.y});
        place[along] += rect->Size()[along];
    }
    const float length = (place + after)[along];
    layoutMode == LayoutMode::Vertical ? own->SetHeight(length) : own->SetWidth(length);
}

}  // namespace pundo
