#pragma once

#include <optional>
#include <string>

#include "engine/audio/Voice.h"
#include "engine/data/Asset.h"

namespace pundo {

// Gives the volumes of the mixer groups, in decibels, the names by which the game sets them.
class Mixer : public Asset {
public:
    static void Describe(Type<Mixer>& type);

    // An unknown name is logged.
    void Set(std::string_view parameter, float decibels) const;
    float Get(std::string_view parameter) const;

private:
    std::optional<MixerGroup> GroupOf(std::string_view parameter) const;

    std::string master;
    std::string effects;
    std::string music;
};

float DecibelsToGain(float decibels);

}  // namespace pundo
