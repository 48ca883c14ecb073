/*
 * Turns its object about z each frame: at speed 360, a frame of 0.02 real seconds gives -7.2
 * degrees.
 */
#include "game/ui/animation/Spinner.h"

namespace pundo {

void Spinner::Describe(Type<Spinner>& type) {
    type.Field("speed", &Spinner::speed);
}

void Spinner::OnFrame() {
    Object()->Rotate({0, 0, -speed * Time::RealDelta()});
}

}  // namespace pundo
