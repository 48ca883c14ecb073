/*
 * Blends the day, dusk and night palettes into the sky colours of the moment, and ties
 * `Environment` and `PostEffects` to the rosters of `World<Graphics>()`. Enabling a component adds
 * it to its roster and disabling takes it out, and `Current` picks the last environment listed
 * there. `CurrentColors` only reads the fields, so a change to `night` or `overcast` shows in the
 * next call.
 */
#include "engine/render/Environment.h"

#include "engine/render/Graphics.h"

namespace pundo {

void SkyColors::Describe(Type<SkyColors>& type) {
    type.Field("zenith", &SkyColors::zenith);
    type.Field("horizon", &SkyColors::horizon);
    type.Field("cloud", &SkyColors::cloud);
    type.Field("ambientSky", &SkyColors::ambientSky);
    type.Field("ambientEquator", &SkyColors::ambientEquator);
    type.Field("ambientGround", &SkyColors::ambientGround);
    type.Field("sun", &SkyColors::sun);
}

SkyColors Atmosphere::CurrentColors() const {
    auto blend = [this](Color SkyColors::*member, float overcastBrightness) {
        // The two halves meet at dusk: `night` 0.25 is halfway from day to dusk, 0.5 is dusk
        // itself, and 0.75 is halfway from dusk to night.
        const Color clear = night < 0.5f ? Lerp(dayColors.*member, duskColors.*member, night * 2)
                                         : Lerp(duskColors.*member, nightColors.*member, night * 2 - 1);
        // Overcast pulls towards a slightly blue grey of the colour's own mean brightness. The day
        // horizon has a mean of about 0.897, so at 0.75 a full overcast gives about (0.64, 0.67,
        // 0.73).
        const float grey = (clear.r + clear.g + clear.b) / 3 * overcastBrightness;
        return Lerp(clear, Color{grey * 0.95f, grey, grey * 1.08f}, overcast);
    };
    // The values fill `SkyColors` in the order its fields are declared; as all are colours, a swap
    // would still compile. An ambient override replaces the finished blend, so neither the time of
    // day nor the overcast changes it.
    return {blend(&SkyColors::zenith, 0.85f),
            blend(&SkyColors::horizon, 0.75f),
            blend(&SkyColors::cloud, 0.62f),
            ambientSky.value_or(blend(&SkyColors::ambientSky, 0.95f)),
            ambientEquator.value_or(blend(&SkyColors::ambientEquator, 0.9f)),
            ambientGround.value_or(blend(&SkyColors::ambientGround, 0.9f)),
            blend(&SkyColors::sun, 1)};
}

void Environment::Describe(Type<Environment>& type) {
    type.Field("night", &Environment::night);
    type.Field("clouds", &Environment::clouds);
    type.Field("overcast", &Environment::overcast);
    type.Field("sunYaw", &Environment::sunYaw);
    type.Field("fogStart", &Environment::fogStart);
    type.Field("fogEnd", &Environment::fogEnd);
    type.Field("ambientSky", &Environment::ambientSky);
    type.Field("ambientEquator", &Environment::ambientEquator);
    type.Field("ambientGround", &Environment::ambientGround);
    type.Field("dayColors", &Environment::dayColors);
    type.Field("duskColors", &Environment::duskColors);
    type.Field("nightColors", &Environment::nightColors);
}

// Empty when no environment is enabled; `Graphics::CurrentAtmosphere` is the one that falls back
// to a fine day.
Ref<Environment> Environment::Current() {
    return World<Graphics>().environments.Last();
}

void Environment::OnEnable() {
    World<Graphics>().environments.Add(*this);
}

void Environment::OnDisable() {
    World<Graphics>().environments.Remove(*this);
}

void PostEffects::Describe(Type<PostEffects>& type) {
    type.Field("vignette", &PostEffects::vignette);
    type.Field("saturation", &PostEffects::saturation);
    type.Field("contrast", &PostEffects::contrast);
    type.Field("filter", &PostEffects::filter);
}

void PostEffects::OnEnable() {
    World<Graphics>().postEffects.Add(*this);
}

void PostEffects::OnDisable() {
    World<Graphics>().postEffects.Remove(*this);
}

}  // namespace pundo
