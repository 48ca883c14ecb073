/*
 * Sets height and stoutness once, on creation, each from a draw of its own.
 */
#include "game/customers/presentation/looks/BuildRandomizer.h"

#include "engine/animation/BlendShapes.h"
#include "engine/core/Random.h"

namespace pundo {

void BuildRandomizer::Describe(Type<BuildRandomizer>& type) {
    type.Field("figure", &BuildRandomizer::figure).Required();
    type.Field("height", &BuildRandomizer::height);
    type.Field("stoutness", &BuildRandomizer::stoutness);
}

void BuildRandomizer::OnCreate() {
    figure->SetLocalScale(Vec3(Random::Real(height)));
    const float chance = Random::Value();
    const Ref<BlendShapes> shapes = GetInParents<BlendShapes>();
    // Squaring favours slim builds: with the default range a draw of 0.5 becomes 0.25, and the
    // weight -25 + 125 * 0.25 = 6.25 instead of 37.5.
    shapes->SetWeight(shapes->IndexOf("Stout"), Lerp(stoutness.x, stoutness.y, chance * chance));
}

}  // namespace pundo
