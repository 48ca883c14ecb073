#include "engine/render/effects/Room.h"

#include "engine/render/Graphics.h"

namespace pundo {

namespace {

// An eye this near to the box may have its near clip inside a wall, so it is taken to be in the room.
constexpr float kDoorstep = 0.3f;  // metres

bool Within(const Bounds& inner, const Bounds& outer) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

// The corner of the box furthest along the direction.
Vec3 FurthestCorner(const Bounds& bounds, Vec3 direction) {
    return glm::mix(bounds.min, bounds.max, glm::greaterThan(direction, Vec3(0)));
}

}  // namespace

void RoomOpening::Describe(Type<RoomOpening>& type) {
    type.Field("at", &RoomOpening::at);
    type.Field("size", &RoomOpening::size);
}

void Room::Describe(Type<Room>& type) {
    type.Field("size", &Room::size);
    type.Field("center", &Room::center);
    type.Field("openings", &Room::openings);
}

void Room::OnEnable() {
    World<Graphics>().rooms.Add(*this);
}

void Room::OnDisable() {
    World<Graphics>().rooms.Remove(*this);
}

Bounds Room::Box() const {
    return Bounds::Around(Position() + center, size);
}

bool Room::Holds(const Bounds& bounds) const {
    return Within(bounds, Box());
}

bool Room::Hides(Vec3 eye, const Bounds& bounds) const {
    const Bounds box = Box();
    if (!Within(bounds, box)) return false;
    if (Bounds::Around(box.Center(), box.Size() + 2 * kDoorstep).Contains(eye)) return false;
    return std::ranges::none_of(openings, [&](const RoomOpening& o) { return SeenThrough(o, box, eye, bounds); });
}

// Whether the pyramid from the eye through the opening reaches the box `bounds`. It may answer true for a box that is
// just outside it.
bool Room::SeenThrough(const RoomOpening& opening, const Bounds& box, Vec3 eye, const Bounds& bounds) const {
    const Vec3 middle = Position() + opening.at;
    // The face of the room that the opening lies on: its axis, and which way is out.
    int axis = 0;
    float out = 1, nearest = kInfinity;
    for (int a = 0; a < 3; ++a) {
        for (const float side : {-1.0f, 1.0f}) {
            const float gap = std::abs((side < 0 ? box.min[a] : box.max[a]) - middle[a]);
            if (gap < nearest) std::tie(nearest, axis, out) = std::tuple(gap, a, side);
        }
    }
    const float face = out < 0 ? box.min[axis] : box.max[axis];
    // Only from the outer side of its face does a line come in through it.
    if ((eye[axis] - face) * out <= 0) return false;

    Bounds gap = Bounds::Around(middle, opening.size);
    gap.min[axis] = gap.max[axis] = face;
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    std::array<Vec3, 4> corners;
    for (int i = 0; i < 4; ++i) {
        corners[i][axis] = face;
        corners[i][u] = i == 1 || i == 2 ? gap.max[u] : gap.min[u];
        corners[i][v] = i >= 2 ? gap.max[v] : gap.min[v];
    }
    const Vec3 inward = gap.Center() - eye;
    for (int i = 0; i < 4; ++i) {
        Vec3 normal = glm::cross(corners[i] - eye, corners[(i + 1) % 4] - eye);
        if (glm::dot(normal, inward) < 0) normal = -normal;
        if (glm::dot(normal, FurthestCorner(bounds, normal) - eye) < 0) return false;
    }
    return true;
}

}  // namespace pundo
