#include "engine/ui/Graphic.h"

namespace pundo {

// The derived types list the fields, so that a plain value in data sets their sprite or text.
void Graphic::Describe(Type<Graphic>& type) {
    type.Operation("SetColor", &Graphic::SetColor);
    type.Operation("SetAlpha", &Graphic::SetAlpha);
}

Tween Graphic::TweenColor(Color to, float seconds) {
    return Tween::Value(Object(), color, to, seconds, {this, &Graphic::SetColor});
}

Tween Graphic::TweenAlpha(float to, float seconds) {
    return Tween::Value(Object(), color.a, to, seconds, {this, &Graphic::SetAlpha});
}

}  // namespace pundo
