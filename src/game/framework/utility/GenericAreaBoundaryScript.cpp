/*
 * Tests points against a box and draws random points inside it, reading the two corner objects
 * afresh on each call, so the box follows them when they move. Both random methods share
 * RandomBetween and differ only in the space they read the corners in.
 */
#include "game/framework/utility/GenericAreaBoundaryScript.h"

#include "engine/core/Random.h"

namespace pundo {

void GenericAreaBoundaryScript::Describe(Type<GenericAreaBoundaryScript>& type) {
    type.Field("areaBoundaryTopLeft", &GenericAreaBoundaryScript::areaBoundaryTopLeft);
    type.Field("areaBoundaryBotRight", &GenericAreaBoundaryScript::areaBoundaryBotRight);
    type.Field("includeYAxis", &GenericAreaBoundaryScript::includeYAxis);
}

bool GenericAreaBoundaryScript::IsWithinBoundary(Vec3 position) const {
    // Without both corners no point is inside. The random methods have no such test, so their
    // callers need HasCorners to be true first.
    if (!HasCorners()) return false;
    const Vec3 topLeft = areaBoundaryTopLeft->Position();
    const Vec3 botRight = areaBoundaryBotRight->Position();
    const bool withinX = position.x >= topLeft.x && position.x <= botRight.x;
    const bool withinY = position.y <= topLeft.y && position.y >= botRight.y;
    const bool withinZ = position.z <= topLeft.z && position.z >= botRight.z;
    return withinX && withinZ && (withinY || !includeYAxis);
}

Vec3 GenericAreaBoundaryScript::GetRandomPosWithinBoundary() const {
    return RandomBetween(areaBoundaryTopLeft->Position(), areaBoundaryBotRight->Position());
}

Vec3 GenericAreaBoundaryScript::GetRandomLocalPosWithinBoundary() const {
    return RandomBetween(areaBoundaryTopLeft->LocalPosition(), areaBoundaryBotRight->LocalPosition());
}

Vec3 GenericAreaBoundaryScript::RandomBetween(Vec3 topLeft, Vec3 botRight) const {
    // Starting from the top left corner fixes y at that corner's height when includeYAxis is off.
    Vec3 point = topLeft;
    point.x = Random::Real(topLeft.x, botRight.x);
    // The bottom right corner comes first for z and y because it holds the smaller value there;
    // for x it is the other way round.
    point.z = Random::Real(botRight.z, topLeft.z);
    if (includeYAxis) point.y = Random::Real(botRight.y, topLeft.y);
    return point;
}

}  // namespace pundo
