/*
 * Lays out each line once, on the first frame, so points that move later do not take their lines
 * along.
 */
#include "game/framework/components/LineRendering.h"

#include "engine/render/effects/Polyline.h"

namespace pundo {

void LineRendering::Describe(Type<LineRendering>& type) {
    type.Field("lineRenderer", &LineRendering::lineRenderer);
    type.Field("transforms", &LineRendering::transforms);
    type.Field("valueOfTiling", &LineRendering::valueOfTiling);
}

void LineRendering::OnFirstFrame() {
    for (int i = 0; i < Count(lineRenderer); ++i) {
        // The remainder closes the ring: of 4 lines, the one at index 3 runs from point 3 back to
        // point 0.
        const int next = (i + 1) % Count(lineRenderer);
        lineRenderer[i]->points = {transforms.at(i)->Position(), transforms.at(next)->Position()};
        lineRenderer[i]->dashesPerMetre = 1 / valueOfTiling;
    }
}

}  // namespace pundo
