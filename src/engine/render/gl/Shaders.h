#pragma once

#include <map>

#include "engine/render/gl/GlObjects.h"

namespace pundo {

constexpr int kLampsPerDraw = 6;

enum class Shader { Model, Sky, Flat, Outline, Finish };

// Each switches on a piece of a shader, so that a pixel pays only for what it uses.
enum ShaderFeature : unsigned {
    kInstanced = 1,
    kPatterned = 2,
    kPictured = 4,
    kCutOut = 8,
    kLamps = 16,
    kSheltered = 32,
    kInWorld = 64,
    kNight = 128,
    kSmoothed = 256,
    kGraded = 512,
    kDistant = 1024,
    kOccluded = 2048,
    kUnfogged = 4096,  // all of it nearer than the fog and the fade begin
};

// The uniform block `View` of the shaders, member for member.
struct ViewUniforms {
    Mat4 viewProjection;
    Mat4 skyRays;  // from the screen to directions in the world
    Vec4 eye;      // w: how far glow-at-night is on
    Vec4 ambientSky, ambientEquator, ambientGround;
    Vec4 towardsSun[2];
    Vec4 sunColor[2];
    Vec4 zenith;       // w: stars
    Vec4 horizon;      // w: how much of the sun or moon shows
    Vec4 cloud;        // w: cover
    Vec4 fog;          // start and steepness of the fog, then of the fade before the far clip
    Vec4 shelterArea;  // x and z of the centre, 1 / span, highest
    Vec4 misc;         // cloud drift; 1 when the sun is the moon; 0 for flat lighting
};

// Compiles each shader when it is first used.
class Shaders {
public:
    const GlProgram& Use(Shader shader, unsigned features = 0);

private:
    std::map<std::pair<Shader, unsigned>, GlProgram> programs;
};

}  // namespace pundo
