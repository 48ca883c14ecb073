/*
 * Trembles models by giving them a new draw offset each frame, while their objects stay put.
 * SetShaking collects the models and starts the routine, or stops it and resets the offsets.
 */
#include "engine/render/effects/ObjectShake.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Model.h"

namespace pundo {

void ObjectShake::Describe(Type<ObjectShake>& type) {
    type.Field("angle", &ObjectShake::angle);
    type.Field("distance", &ObjectShake::distance);
    type.Field("frequency", &ObjectShake::frequency);
    type.Operation("SetShaking", &ObjectShake::SetShaking);
}

void ObjectShake::SetShaking(bool on) {
    if (on == IsShaking()) return;
    if (on && IsActiveAndEnabled()) {
        models = Object()->GetAllInChildren<Model>();
        shaking = true;
        StartRoutine(Shake());
        return;
    }
    // The routine stops first, or it could set the offsets again.
    StopAllRoutines();
    shaking = false;
    for (const Ref<Model>& model : std::exchange(models, {})) {
        if (model) model->SetDrawOffset(Mat4(1));
    }
}

Routine ObjectShake::Shake() {
    for (float phase = 0;; phase += Time::Delta() * frequency * 2 * kPi) {
        // The uneven speeds keep the three axes out of step.
        const Vec3 wave(std::sin(phase), std::sin(phase * 0.73f), std::sin(phase * 1.31f));
        const Mat4 turned =
            glm::translate(Mat4(1), Position() + Flat(wave) * distance) * glm::mat4_cast(FromEuler(wave * angle));
        for (const Ref<Model>& model : models) {
            // Shifting by -Position() first makes the turn pivot on this object rather than on the
            // world's origin.
            if (model) model->SetDrawOffset(glm::translate(turned, -Position()));
        }
        co_await NextFrame();
    }
}

}  // namespace pundo
