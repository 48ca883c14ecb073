#pragma once

#include <memory>

#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace pundo {

class Texture;

// What a camera draws on. `Depth` keeps the picture of the cameras before it and draws over it.
enum class CameraClear { Sky, Color, Depth };

enum class AntiAliasing { None, Fast };

// Looks along its object's forward axis. Screen points are pixels from the bottom left, and their z is the distance
// ahead of the camera, negative behind it. Viewport points run from 0 to 1.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    // The enabled camera tagged "MainCamera", else the first that draws to the screen; empty when there is none.
    static Ref<Camera> Main();

    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    // Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;

    bool Sees(int layer) const { return cullingMask.Has(layer); }
    bool Sees(const Bounds& bounds) const;
    // Whether any of a flat convex polygon, such as a doorway, lies within the view, however near or far.
    bool SeesAnyOf(std::span<const Vec3> polygon) const;
    // The part of the picture's height that a thing of this size fills at that distance.
    float ScreenFraction(float size, float distance) const;

    float fieldOfView = 60;  // degrees, from bottom to top
    float nearClip = 0.1f;   // metres
    float farClip = 150;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height, in metres
    LayerMask cullingMask = LayerMask::All();
    int order = 0;  // lower ones draw first
    CameraClear clear = CameraClear::Sky;
    Color background = kClear;
    Vec4 viewport{0, 0, 1, 1};  // x, y, width and height as parts of the screen or texture
    AntiAliasing antiAliasing = AntiAliasing::None;
    // When set, the camera draws here and not on the screen, and only while the texture is shown somewhere.
    std::shared_ptr<Texture> target;
    float refreshInterval = 0;  // real seconds between pictures in `target`
    bool studioLight = false;   // lights what it sees evenly, whatever the hour and the weather

private:
    friend class ScreenProjection;

    int WakeOrder() const override { return kEngineWakeOrder; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Vec2 SurfaceSize() const;
    Vec2 PixelSizeOn(Vec2 surface) const;
    Vec2 HalfView(float distance) const;
    Vec2 ScreenToViewport(Vec2 point) const;
    const Frustum& View() const;

    Vec2 textureSize{0};  // pixels; makes `target` when the camera wakes

    // Many painters ask about the same view in a row.
    struct CachedView {
        std::array<float, 11> key;
        Frustum frustum;
    };
    mutable std::optional<CachedView> cachedView;
};

// A camera's pose, lens and surface, taken once to put many points on its screen; each comes out as the camera's own
// WorldToViewport and WorldToScreen give it, to the last bit. It goes stale when the camera moves or changes.
class ScreenProjection {
public:
    explicit ScreenProjection(const Camera& camera);

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;

private:
    Vec2 HalfView(float distance) const;

    Vec3 position;
    Quat toLocal;
    bool orthographic = false;
    float height = 0;  // the half height when orthographic, else that of the view at 1 m
    float aspect = 1;
    Vec2 corner;  // of the viewport, in pixels
    Vec2 pixels;
};

}  // namespace pundo
