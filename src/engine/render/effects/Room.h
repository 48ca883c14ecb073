#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace pundo {

class Camera;

// A gap in a room's walls, such as a doorway; it lies on the face of the room's box nearest to its middle.
struct RoomOpening {
    static void Describe(Type<RoomOpening>& type);

    Vec3 at{0};    // its middle, from the room's object
    Vec3 size{0};  // metres; across the face it lies on
};

// A box closed by opaque walls, floor and ceiling but for its openings. What lies wholly inside it is left out of a
// picture whose eye is outside, and what lies wholly outside it is left out of a picture whose eye is inside, unless it
// may be seen through an opening. The box stands square to the world.
class Room : public Component {
public:
    static void Describe(Type<Room>& type);

    Bounds Box() const;
    // Whether the box `bounds` lies wholly inside.
    bool Holds(const Bounds& bounds) const;
    // Whether the box `bounds` lies wholly outside.
    bool Excludes(const Bounds& bounds) const;
    // Whether the eye is well inside, so that no wall stands nearer to it than its near clip.
    bool Encloses(Vec3 eye) const;
    // Whether every line from the camera's eye to what it sees of the box `bounds` would pass through a wall.
    bool Hides(const Camera& camera, const Bounds& bounds) const;
    // The same for an eye that it encloses, and a box that may overlap it although all that it stands for is outside.
    bool HidesOutside(const Camera& camera, const Bounds& bounds) const;
    // Whether it encloses the camera's eye and no opening is in view, so that nothing outside shows, the sky included.
    bool ShutsIn(const Camera& camera) const;

    Vec3 size{1};    // metres
    Vec3 center{0};  // from the object
    std::vector<RoomOpening> openings;

private:
    // Where an opening lies on the room's box: the face's axis, its place along it, which way is out, and the corners.
    struct Gap {
        int axis = 0;
        float face = 0, out = 1;
        std::array<Vec3, 4> corners;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool SeenThrough(const RoomOpening& opening, const Bounds& box, const Camera& camera, const Bounds& bounds) const;
    bool SeenThroughAny(const Camera& camera, const Bounds& bounds) const;
    Gap GapOf(const RoomOpening& opening, const Bounds& box) const;
};

}  // namespace pundo
