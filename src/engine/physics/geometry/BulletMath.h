/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, value by value.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace pundo {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
// Quat is built with w first, whereas btQuaternion takes it last, so the order changes here.
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace pundo
