/*
 * Gives the data system the three fields that set a template picture's view.
 */
#include "engine/render/PictureView.h"

namespace pundo {

void PictureView::Describe(Type<PictureView>& type) {
    type.Field("turn", &PictureView::turn);
    type.Field("zoom", &PictureView::zoom);
    type.Field("flat", &PictureView::flat);
}

}  // namespace pundo
