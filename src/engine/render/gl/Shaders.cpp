/*
 * Holds the GLSL text of the shaders and compiles a program for each pairing of shader and
 * features when it is first asked for. Preamble turns the feature bits into defines and adds the
 * View block that the stages share; Use joins this to the two texts picked from kSources and keeps
 * the program in a map. The feature names and kSources are matched to the enums by position alone,
 * so a change to one side needs the same change to the other.
 */
#include "engine/render/gl/Shaders.h"

#include <fmt/format.h>

#include "engine/render/model/Pattern.h"

namespace pundo {

namespace {

// The fine grain that surfaces show up close: one design, repeated this many times as often, this much stronger, and
// faded out over this many metres from the eye.
constexpr Pattern kGrainPattern = Pattern::Speckled;
constexpr float kGrainScale = 3, kGrainDepth = 2, kGrainReach = 2.5f;

// In the order of ShaderFeature's bits.
constexpr const char* kFeatureNames[] = {"INSTANCED", "PATTERNED", "PICTURED", "CUT_OUT",  "LAMPS",
                                         "SHELTERED", "IN_WORLD",  "NIGHT",    "SMOOTHED", "GRADED",
                                         "DISTANT",   "OCCLUDED",  "UNFOGGED"};

// View holds only vec4 and mat4 members, which std140 packs without gaps, so ViewUniforms can
// match it member for member; a lone float or vec3 could shift what follows. Fogged expects a
// colour already multiplied by its alpha, and so multiplies the haze by it too. The stronger of
// fog and far fade wins: with fog (50, 0.01, 90, 0.05), a point 100 away gets 0.5 from the fog and
// 0.5 squared, 0.25, from the fade, so 0.5 is used.
constexpr const char* kCommon = R"(
precision highp float;
layout(std140) uniform View {
    mat4 viewProjection, skyRays;
    vec4 eye, ambientSky, ambientEquator, ambientGround, towardsSun[2], sunColor[2];
    vec4 zenith, horizon, cloud, fog, shelterArea, misc;
};

vec3 Fogged(vec3 color, float alpha, vec3 world) {
    vec2 amounts = clamp((distance(world, eye.xyz) - fog.xz) * fog.yw, 0.0, 1.0);
    return mix(color, horizon.rgb * alpha, max(amounts.x, amounts.y * amounts.y));
}
)";

// Without INSTANCED, positions are taken to be in the world already. Light is worked out here
// twice, in the open and under cover, and the fragment shader blends the two. The sun term reaches
// past the edge of shade: a surface side-on to the sun still gets 0.12, and it falls to 0 at a dot
// product of about -0.14. DISTANT uses w = 0, so moving the eye does not shift the model, and sets
// its depth just short of the far plane. Multiplying `finish.x` by 255 turns it back into a layer
// number.
constexpr const char* kModelVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 finish;  // pattern, glow, glow at night
#if INSTANCED
layout(location = 5) in mat4 placement;
#endif
out vec4 world;  // w: how upright the surface is
out vec4 inTheOpen;
out vec3 underCover, surfacePoint, albedo, facing;

void main() {
#if INSTANCED
    vec3 at = (placement * vec4(position, 1.0)).xyz;
    vec3 n = normalize(mat3(placement) * normal.xyz);
#else
    vec3 at = position;
    vec3 n = normalize(normal.xyz);
#endif
#if DISTANT
    gl_Position = (viewProjection * vec4(at, 0.0)).xyww;
    gl_Position.z *= 0.999999;
#else
    gl_Position = viewProjection * vec4(at, 1.0);
#endif
    float glow = min(finish.y + finish.z * eye.w, 1.0);

    // Walls that face different ways differ a little even where no sun reaches them.
    vec3 ambient = mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
    ambient *= 1.0 + misc.z * (0.05 * n.z * n.z - 0.04 * n.x * n.x);
    vec2 facingSun = clamp(vec2(dot(n, towardsSun[0].xyz), dot(n, towardsSun[1].xyz)) * 0.88 + 0.12, 0.0, 1.0);
    vec3 sun = sunColor[0].rgb * facingSun.x + sunColor[1].rgb * facingSun.y;

    world = vec4(at, (1.0 - max(n.y, 0.0)) * (1.0 - glow) * misc.z);
    inTheOpen = vec4(color.rgb * mix(ambient + sun, vec3(1.08), glow), color.a);
    underCover = color.rgb * mix(ambient * vec3(0.98, 0.92, 0.88) + sun * 0.3, vec3(1.08), glow);
    surfacePoint = vec3(uv, finish.x * 255.0);
    albedo = color.rgb * (1.0 - glow);
    facing = n;
}
)";

// Each lamp takes three vec4s, so `lampCount` must not exceed LAMPS_PER_DRAW. A lamp of range 10
// has w = 0.01; at distance 5 its reach is 1 - 25 * 0.01 = 0.75, squared to about 0.56. Cover
// counts from 0.2 above a surface and is full at 2.2. A pattern value of 128 leaves the colour
// alone, and layer 0 gets no grain. The colour is multiplied by alpha before the picture, whose
// texels count as multiplied already; CUT_OUT divides that out again for the texels it keeps.
constexpr const char* kModelFragment = R"(
in vec4 world, inTheOpen;
in vec3 underCover, surfacePoint, albedo, facing;
uniform mediump sampler2DArray patterns;
uniform sampler2D picture, shelter;
uniform int lampCount;
uniform vec4 lamps[3 * LAMPS_PER_DRAW];  // place and 1 / range squared; colour; direction and cone
out vec4 result;

void main() {
    vec3 color = inTheOpen.rgb;
    float alpha = inTheOpen.a;
    vec3 light = vec3(0.0);
#if SHELTERED
    vec4 above = textureLod(shelter, (world.xz + facing.xz * 0.5 - shelterArea.xy) * shelterArea.z + 0.5, 0.0);
    float covered = clamp((above.a * shelterArea.w - world.y - 0.2) * 0.5, 0.0, 1.0);
    color = mix(color, underCover, covered);
    // Pools of lamplight stay off the roofs.
    light = above.rgb * (eye.w * max(covered, clamp(2.0 - world.y * 0.55, 0.0, 1.0)) * (1.15 + 0.3 * facing.y));
#endif
#if LAMPS
    for (int i = 0; i < 3 * lampCount; i += 3) {
        vec3 towards = lamps[i].xyz - world.xyz;
        float squared = dot(towards, towards) + 1e-4;
        towards *= inversesqrt(squared);
        float reach = max(1.0 - squared * lamps[i].w, 0.0);
        float cone = clamp((dot(towards, lamps[i + 2].xyz) - lamps[i + 2].w) * 8.0, 0.0, 1.0);
        light += lamps[i + 1].rgb * (reach * reach * cone * max(dot(facing, towards) * 0.7 + 0.3, 0.0));
    }
#endif
#if LAMPS || (SHELTERED && NIGHT)
    // Lamps fill in what is dark rather than burning out what is already bright.
    color += max(albedo * 1.2 - color, 0.0) * light / (0.55 + 0.5 * light);
#endif
#if SHELTERED
    float nearGround = 1.0 - min(abs(world.y) * 1.6, 1.0);
    color *= 1.0 - 0.2 * world.w * nearGround * nearGround;
#endif
#if PATTERNED
    color *= texture(patterns, surfacePoint).r * (255.0 / 128.0);
    // A design is made to be seen from metres away; held up to the eye, a surface shows a finer grain of its own, so
    // that a wall walked into still reads as a wall and not as a sheet of colour.
    float close = 1.0 - distance(world.xyz, eye.xyz) * (1.0 / GRAIN_REACH);
    if (close > 0.0 && surfacePoint.z > 0.5) {
        float grain = texture(patterns, vec3(surfacePoint.xy * GRAIN_SCALE, GRAIN_LAYER)).r * (255.0 / 128.0) - 1.0;
        color *= 1.0 + grain * GRAIN_DEPTH * close;
    }
#endif
    color *= alpha;
#if PICTURED
    vec4 texel = texture(picture, surfacePoint.xy);
#if CUT_OUT
    if (texel.a < 0.5) discard;
    texel /= texel.a;
#endif
    color *= texel.rgb;
    alpha *= texel.a;
#endif
#if DISTANT
    // Its foot melts into the haze in which the ground ends.
    float clarity = min(max(normalize(world.xyz).y, 0.0) * 9.0, 1.0) * (0.25 + 0.45 * horizon.w);
    result = vec4(mix(horizon.rgb, color, clarity), 1.0);
#elif UNFOGGED
    result = vec4(color, alpha);
#else
    result = vec4(Fogged(color, alpha, world.xyz), alpha);
#endif
}
)";

// One triangle that covers the viewport, at the far plane.
constexpr const char* kCoverVertex = R"(
out vec2 screen;
out vec3 ray;

void main() {
    screen = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(screen * 2.0 - 1.0, 1.0, 1.0);
    ray = mat3(skyRays) * gl_Position.xyz;
}
)";

// Stars sit in cells of the direction scaled by 70. Each is placed between 0.25 and 0.75 of its
// cell and fades out within 1/7, so no cell border cuts it. For the moon, a second disc a little
// aside darkens the first into a crescent. Adding 0.28 to the height keeps the cloud lookup finite
// at the horizon. Cloud begins where density passes 0.8 - 0.9 * cover, which is 0.35 at half
// cover.
constexpr const char* kSkyFragment = R"(
in vec3 ray;
uniform sampler2D picture;  // r: cloud density, g: the same a little aside
out vec4 result;

void main() {
    vec3 direction = normalize(ray);
    float height = max(direction.y, 0.0);
    float low = 1.0 - height;
    vec3 color = mix(zenith.rgb, horizon.rgb, low * low * low);
    float aboveHorizon = min(height * 14.0, 1.0);
#if NIGHT
    vec3 cell = floor(direction * 70.0);
    vec3 chance = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    float star = max(1.0 - 7.0 * distance(direction * 70.0, cell + 0.25 + 0.5 * chance), 0.0);
    color += star * step(0.6, fract(chance.x * 37.0)) * 2.0 * zenith.w * aboveHorizon;
#endif
    float fromSun = distance(direction, towardsSun[0].xyz);
    float halo = 1.0 / (1.0 + fromSun * fromSun * 22.0);
    color += sunColor[0].rgb * halo * 0.6 * horizon.w * aboveHorizon;
    float disc = clamp((0.045 - fromSun) * 300.0, 0.0, 1.0);
    disc *= mix(1.0, clamp((distance(direction, towardsSun[0].xyz + vec3(0.018, 0.012, 0.0)) - 0.04) * 300.0, 0.06, 1.0), misc.y);
    color = mix(color, vec3(1.0, 0.98, 0.88), disc * horizon.w * aboveHorizon);

    vec2 density = textureLod(picture, direction.xz / (height + 0.28) * 0.22 + misc.x, 0.0).rg;
    float cover = clamp((density.x - 0.8 + cloud.w * 0.9) * 10.0, 0.0, 1.0) * min(height * 7.0, 1.0);
    vec3 lit = mix(mix(cloud.rgb, zenith.rgb, 0.22), cloud.rgb, clamp((density.x - density.y) * 4.5 + 0.65, 0.0, 1.0));
    result = vec4(mix(color, lit, cover * 0.92), 1.0);
}
)";

// Outside the world, positions are in pixels and `pixelSize` holds one over the surface's size: x
// = 480 on a width of 1920 gives 0.25, then -0.5 in clip space. Only IN_WORLD applies `lighting`.
constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec4 lighting;
uniform vec4 pixelSize;
out vec3 world;
out vec2 point;
out vec4 paint;

void main() {
#if IN_WORLD
    gl_Position = viewProjection * vec4(position, 1.0);
    paint = color * lighting;
#else
    gl_Position = vec4(position.xy * pixelSize.xy * 2.0 - 1.0, 0.0, 1.0);
    paint = color;
#endif
    world = position;
    point = uv;
}
)";

// The depths may be coarser than the surface drawn on. With 960 texels across 1920 pixels, the
// pixel centre 100.5 maps to 49.75, so columns 49 and 50 are read. Clamping to `size - 2` keeps
// the second column and row inside, which needs at least 2 texels a side. Fog comes after the
// picture, because it needs the final alpha.
constexpr const char* kFlatFragment = R"(
in vec3 world;
in vec2 point;
in vec4 paint;
uniform sampler2D picture;
uniform highp sampler2D depths;
uniform vec4 pixelSize;
out vec4 result;

// The furthest of the four coarse depths around this pixel, so that a wall never hides what is painted on it.
float SceneDepth() {
    ivec2 size = textureSize(depths, 0);
    ivec2 low = clamp(ivec2(gl_FragCoord.xy * pixelSize.xy * vec2(size) - 0.5), ivec2(0), size - 2);
    return max(max(texelFetch(depths, low, 0).r, texelFetch(depths, low + ivec2(1, 0), 0).r),
               max(texelFetch(depths, low + ivec2(0, 1), 0).r, texelFetch(depths, low + 1, 0).r));
}

void main() {
#if OCCLUDED
    if (gl_FragCoord.z > SceneDepth() + 1e-6) discard;
#endif
    result = paint;
#if PICTURED
    result *= texture(picture, point);
#endif
#if IN_WORLD && !UNFOGGED
    result.rgb = Fogged(result.rgb, result.a, world);
#endif
}
)";

// Each instance is the model pushed another way across the screen.
constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 position;
uniform vec4 reach;

void main() {
    float angle = float(gl_InstanceID) * 0.7854;
    gl_Position = viewProjection * vec4(mix(position, eye.xyz, 0.04), 1.0);
    gl_Position.xy += vec2(cos(angle), sin(angle)) * reach.xy * gl_Position.w;
}
)";

// One plain colour without light or fog. The vertex shader turns each instance by 0.7854 radians,
// an eighth of a circle, so eight copies go once round the model.
constexpr const char* kOutlineFragment = R"(
uniform vec4 paint;
out vec4 result;

void main() { result = paint; }
)";

// `along` lies at right angles to the change in green. For an upright edge with 0 on the left and
// 1 on the right it starts as (0, 2) and is scaled to about (0, 1.67), so the two samples lie one
// pixel above and below. Differences under 0.0375 give no blur. In the vignette `fromCentre` is 1
// at the corners and 0.5 midway along a side, so a side loses a quarter of what a corner does.
constexpr const char* kFinishFragment = R"(
in vec2 screen;
uniform sampler2D picture;
uniform vec4 pixelSize;
uniform vec4 grade;  // vignette, saturation, contrast
uniform vec4 colorFilter;
out vec4 result;

const vec3 luminance = vec3(0.3, 0.59, 0.11);

vec3 At(vec2 pixels) { return textureLod(picture, screen + pixels * pixelSize.xy, 0.0).rgb; }

void main() {
#if SMOOTHED
    // Blurs along an edge, found from four samples between the pixels, and not at all where there is none.
    vec4 corners = vec4(At(vec2(-0.5, -0.5)).g, At(vec2(0.5, -0.5)).g, At(vec2(-0.5, 0.5)).g, At(vec2(0.5, 0.5)).g);
    vec2 along = vec2(corners.x + corners.y - corners.z - corners.w, corners.y + corners.w - corners.x - corners.z);
    vec2 steep = abs(along);
    along *= 0.5 * clamp(max(steep.x, steep.y) * 16.0 - 0.6, 0.0, 1.0) / (min(steep.x, steep.y) + 0.3 * max(steep.x, steep.y) + 1e-4);
    vec3 color = (At(along * 0.6) + At(along * -0.6)) * 0.5;
#else
    vec3 color = At(vec2(0.0));
#endif
#if GRADED
    color = mix(vec3(dot(color, luminance)), color, grade.y);
    color = ((color - 0.5) * grade.z + 0.5) * colorFilter.rgb;
    float fromCentre = 2.0 * dot(screen - 0.5, screen - 0.5);
    color *= 1.0 - grade.x * fromCentre * fromCentre;
#endif
    result = vec4(color, 1.0);
}
)";

// Both texts are pasted after the same preamble, so they see the same features and View block.
struct Sources {
    const char* vertex;
    const char* fragment;
};

// In the order of Shader.
constexpr Sources kSources[] = {{kModelVertex, kModelFragment},
                                {kCoverVertex, kSkyFragment},
                                {kFlatVertex, kFlatFragment},
                                {kOutlineVertex, kOutlineFragment},
                                {kCoverVertex, kFinishFragment}};

// The version line must come first in a shader, so everything else is added behind it.
std::string Preamble(unsigned features) {
    std::string text = fmt::format("#version 300 es\n#define LAMPS_PER_DRAW {}\n", kLampsPerDraw);
    // The forced decimal point makes these float literals, since GLSL ES does not turn an int into
    // a float by itself. Values are rounded to one decimal, so a reach of 2.54 would arrive as
    // 2.5.
    text += fmt::format(
        "#define GRAIN_LAYER {}.0\n#define GRAIN_SCALE {:.1f}\n#define GRAIN_DEPTH {:.1f}\n#define GRAIN_REACH "
        "{:.1f}\n",
        static_cast<int>(kGrainPattern), kGrainScale, kGrainDepth, kGrainReach);
    for (const char* name : kFeatureNames) {
        // Features that are off are defined as 0, not left out, because GLSL ES rejects an
        // undefined name in #if. Features 6 gives INSTANCED 0, PATTERNED 1, PICTURED 1 and 0 for
        // the rest.
        text += fmt::format("#define {} {}\n", name, features & 1);
        features >>= 1;
    }
    return text + kCommon;
}

}  // namespace

// The returned program is left in use, and the reference stays good while this object lives,
// because a map never moves its entries and none is erased here. Each new combination of features
// costs a compilation at its first use.
const GlProgram& Shaders::Use(Shader shader, unsigned features) {
    auto found = programs.find({shader, features});
    if (found == programs.end()) {
        const Sources& sources = kSources[static_cast<int>(shader)];
        const std::string preamble = Preamble(features);
        // Built in place, because a GlProgram cannot be copied. If compiling throws, nothing is
        // stored and the next call tries again.
        found = programs.try_emplace({shader, features}, preamble + sources.vertex, preamble + sources.fragment).first;
    }
    found->second.Use();
    return found->second;
}

}  // namespace pundo
