/*
 * Translates the mixer's parameter names into groups and passes the volumes to and from the
 * world's Audio; the asset itself holds only names.
 */
#include "engine/audio/Mixer.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Type.h"

namespace pundo {

void Mixer::Describe(Type<Mixer>& type) {
    type.Field("master", &Mixer::master);
    type.Field("effects", &Mixer::effects);
    type.Field("music", &Mixer::music);
}

void Mixer::Set(std::string_view parameter, float decibels) const {
    if (const auto group = GroupOf(parameter)) World<Audio>().SetDecibels(*group, decibels);
}

// An unknown name gives 0, which is also the reading of a group at unchanged gain.
float Mixer::Get(std::string_view parameter) const {
    const auto group = GroupOf(parameter);
    return group ? World<Audio>().Decibels(*group) : 0;
}

// The first match wins, so a name given to two groups reaches the earlier one here.
std::optional<MixerGroup> Mixer::GroupOf(std::string_view parameter) const {
    if (parameter == master) return MixerGroup::Master;
    if (parameter == effects) return MixerGroup::Effects;
    if (parameter == music) return MixerGroup::Music;
    Log::Error("{}: no parameter '{}'", Path(), parameter);
    return std::nullopt;
}

// Amplitude, not power: -20 dB gives 0.1 and 0 dB gives 1.
float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

}  // namespace pundo
