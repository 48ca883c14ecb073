#include "engine/render/effects/Room.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace pundo {

namespace {

// An eye this near to the box may have its near clip inside a wall, so it is taken to be in the room.
constexpr float kDoorstep = 0.3f;   // metres
constexpr float kTouching = 0.01f;  // metres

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

// What only touches the box, such as a ceiling on top of it, is seen from inside.
bool Room::Excludes(const Bounds& bounds) const {
    const Bounds box = Box();
    return glm::any(glm::lessThan(bounds.max, box.min - kTouching)) ||
           glm::any(glm::greaterThan(bounds.min, box.max + kTouching));
}

bool Room::Encloses(Vec3 eye) const {
    const Bounds box = Box();
    return Bounds::Around(box.Center(), glm::max(box.Size() - 2 * kDoorstep, Vec3(0))).Contains(eye);
}

bool Room::Hides(const Camera& camera, const Bounds& bounds) const {
    const Bounds box = Box();
    if (Within(bounds, box)) {
        return !Bounds::Around(box.Center(), box.Size() + 2 * kDoorstep).Contains(camera.Position()) &&
               !SeenThroughAny(camera, bounds);
    }
    return Excludes(bounds) && HidesOutside(camera, bounds);
}

bool Room::HidesOutside(const Camera& camera, const Bounds& bounds) const {
    return Encloses(camera.Position()) && !SeenThroughAny(camera, bounds);
}

bool Room::ShutsIn(const Camera& camera) const {
    const Bounds box = Box();
    return Encloses(camera.Position()) && std::ranges::none_of(openings, [&](const RoomOpening& opening) {
               return camera.SeesAnyOf(GapOf(opening, box).corners);
           });
}

// The opening lies on the face of the room that is nearest to its middle.
Room::Gap Room::GapOf(const RoomOpening& opening, const Bounds& box) const {
    const Vec3 middle = Position() + opening.at;
    Gap gap;
    float nearest = kInfinity;
    for (int a = 0; a < 3; ++a) {
        for (const float side : {-1.0f, 1.0f}) {
            const float distance = std::abs((side < 0 ? box.min[a] : box.max[a]) - middle[a]);
            if (distance < nearest) std::tie(nearest, gap.axis, gap.out) = std::tuple(distance, a, side);
        }
    }
    gap.face = gap.out < 0 ? box.min[gap.axis] : box.max[gap.axis];
    const Bounds span = Bounds::Around(middle, opening.size);
    const int u = (gap.axis + 1) % 3, v = (gap.axis + 2) % 3;
    for (int i = 0; i < 4; ++i) {
        gap.corners[i][gap.axis] = gap.face;
        gap.corners[i][u] = i == 1 || i == 2 ? span.max[u] : span.min[u];
        gap.corners[i][v] = i >= 2 ? span.max[v] : span.min[v];
    }
    return gap;
}

bool Room::SeenThroughAny(const Camera& camera, const Bounds& bounds) const {
    const Bounds box = Box();
    return std::ranges::any_of(openings, [&](const RoomOpening& o) { return SeenThrough(o, box, camera, bounds); });
}

// Whether the pyramid from the eye through the opening, beyond it and within the camera's view, reaches the box
// `bounds`. It may answer true for a box that is just outside it.
bool Room::SeenThrough(const RoomOpening& opening, const Bounds& box, const Camera& camera,
                       const Bounds& bounds) const {
    const Vec3 eye = camera.Position();
    const Gap gap = GapOf(opening, box);
    const int axis = gap.axis;
    const float face = gap.face, out = gap.out;
    // A line passes through it from the eye's side of its face to the other.
    const float eyeSide = (eye[axis] - face) * out;
    if (eyeSide == 0) return true;
    Vec3 across(0);
    across[axis] = eyeSide > 0 ? -out : out;
    if (glm::dot(FurthestCorner(bounds, across), across) <= face * across[axis]) return false;
    // Only what lies beyond the opening can be seen through it, and only where the camera looks.
    Bounds beyond = bounds;
    if (across[axis] > 0) {
        beyond.min[axis] = std::max(beyond.min[axis], face);
    } else {
        beyond.max[axis] = std::min(beyond.max[axis], face);
    }
    if (!camera.Sees(beyond)) return false;

    // Nothing is seen through an opening that is out of sight.
    const std::array<Vec3, 4>& corners = gap.corners;
    if (!camera.SeesAnyOf(corners)) return false;
    const Vec3 inward = (corners[0] + corners[2]) / 2.0f - eye;
    for (int i = 0; i < 4; ++i) {
        Vec3 normal = glm::cross(corners[i] - eye, corners[(i + 1) % 4] - eye);
        if (glm::dot(normal, inward) < 0) normal = -normal;
        if (glm::dot(normal, FurthestCorner(beyond, normal) - eye) < 0) return false;
    }
    return true;
}

}  // namespace pundo
