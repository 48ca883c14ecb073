#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace pundo {

// A ribbon through points that always faces the camera: a fishing line, or a dashed link between two things.
class Polyline : public Component, private Painter {
public:
    static void Describe(Type<Polyline>& type);

    std::vector<Vec3> points;
    bool worldSpace = true;  // else the points move with the object
    bool loop = false;
    float width = 0.02f;  // metres
    Color color;
    float dashesPerMetre = 0;  // 0 is an unbroken line
    float dashSpeed = 0;       // metres a second towards the last point

private:
    void OnEnable() override;
    void OnDisable() override;
    void PaintWorld(DrawList& list, const Camera& camera) override;
    void PaintPiece(DrawList& list, const Camera& camera, Vec3 from, Vec3 to) const;
};

}  // namespace pundo
