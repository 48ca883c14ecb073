#pragma once

#include "engine/render/Material.h"
#include "engine/render/effects/Stamp.h"
#include "engine/scene/Component.h"

namespace pundo {

// A picture or a stamp laid on a flat surface: the ground under its object, or when upright the wall behind it.
class Decal : public Component, private Painter {
public:
    static void Describe(Type<Decal>& type);

    Vec2 size{1};  // metres
    Color color;
    Stamp stamp = Stamp::Splat;
    Picture picture;       // takes the stamp's place
    bool upright = false;  // faces forward rather than up

private:
    void OnEnable() override;
    void OnDisable() override;
    void PaintWorld(DrawList& list, const Camera& camera) override;
};

// A soft dark patch under a person or a prop. It fades away as the object tips over.
class GroundShadow : public Component, private Painter {
public:
    static void Describe(Type<GroundShadow>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void PaintWorld(DrawList& list, const Camera& camera) override;
    void FitToModels();

    Vec2 size{0};  // metres; measured from the models when left out
    Vec3 offset{0};
    float darkness = 0.34f;
    bool square = false;
};

// The glow of a lamp at night: a halo in the air, and a pool of light on all that is near. Unlike a Light it costs next
// to nothing.
class Halo : public Component, private Painter {
public:
    static void Describe(Type<Halo>& type);

    float size = 1.5f;  // metres across
    Color color{1, 0.76f, 0.4f, 0.7f};
    float pool = 0;      // metres across
    bool byDay = false;  // the halo shows at all hours

private:
    void OnEnable() override;
    void OnDisable() override;
    void PaintWorld(DrawList& list, const Camera& camera) override;
};

}  // namespace pundo
