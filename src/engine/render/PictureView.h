#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class DrawList;

// On a template's root: how `Graphics::Picture` looks at it. Without one it is seen from the front, above and aside.
class PictureView : public Component {
public:
    static void Describe(Type<PictureView>& type);

    Vec3 turn{28, 212, 0};  // the eye's pitch, yaw and roll; [0, 180, 0] faces the template's front
    float zoom = 1;
    bool flat = false;  // a poster or a card: unlit, from the front, and filling the picture to its edges
};

// A component that is no model, yet shows in its template's picture.
class PicturePainter {
public:
    virtual ~PicturePainter() = default;

    // Adds world-space triangles. The component has not woken.
    virtual void PaintPicture(DrawList& list) = 0;
};

}  // namespace pundo
