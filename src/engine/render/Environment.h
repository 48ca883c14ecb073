#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// The colours of the sky and of its light at one time of day.
struct SkyColors {
    static void Describe(Type<SkyColors>& type);

    Color zenith;
    Color horizon;  // also the colour of fog
    Color cloud;
    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;
    Color sun;  // for a scene that has no directional light
};

// How the sky and the air look.
struct Atmosphere {
    // Between day, dusk and night as `night` says, greyed by `overcast`, with the ambient overrides applied.
    SkyColors CurrentColors() const;
    // How far windows and lamps have come on, 0..1.
    float NightGlow() const { return InverseLerp(0.3f, 0.6f, night); }

    float night = 0;       // 0 day, 0.5 dusk or dawn, 1 night; also lights what glows at night
    float clouds = 0.45f;  // 0..1
    float overcast = 0;    // 0..1
    float sunYaw = 215;    // the way the sun shines in a scene that has no directional light
    float fogStart = 15;   // metres; without fog things still fade just before the far clip distance
    float fogEnd = 170;
    std::optional<Color> ambientSky, ambientEquator, ambientGround;

    SkyColors dayColors = {{0.25f, 0.55f, 0.92f}, {0.83f, 0.91f, 0.95f}, {1, 0.99f, 0.96f},    {0.70f, 0.73f, 0.80f},
                           {0.71f, 0.69f, 0.70f}, {0.60f, 0.53f, 0.48f}, {0.50f, 0.43f, 0.29f}};
    SkyColors duskColors = {{0.29f, 0.33f, 0.62f}, {1, 0.68f, 0.45f},     {1, 0.70f, 0.62f},    {0.62f, 0.54f, 0.62f},
                            {0.62f, 0.50f, 0.53f}, {0.48f, 0.38f, 0.38f}, {0.58f, 0.34f, 0.13f}};
    SkyColors nightColors = {{0.03f, 0.05f, 0.16f}, {0.13f, 0.17f, 0.32f}, {0.18f, 0.22f, 0.36f}, {0.31f, 0.35f, 0.52f},
                             {0.29f, 0.31f, 0.46f}, {0.23f, 0.22f, 0.32f}, {0.11f, 0.14f, 0.20f}};
};

// A scene's atmosphere. The one enabled last counts; without any it is a fine day.
class Environment : public Component, public Atmosphere {
public:
    static void Describe(Type<Environment>& type);
    static Ref<Environment> Current();

private:
    int WakeOrder() const override { return kEngineWakeOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

// Grades the finished 3D picture while it is enabled.
class PostEffects : public Component {
public:
    static void Describe(Type<PostEffects>& type);

    float vignette = 0.22f;  // how much the corners darken
    float saturation = 1.1f;
    float contrast = 1.06f;
    Color filter{1.02f, 1, 0.97f};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pundo
