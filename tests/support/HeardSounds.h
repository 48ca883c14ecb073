#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/core/World.h"

namespace pundo {

// Notes the name of every sound that starts while it exists.
class HeardSounds : public Entity {
public:
    HeardSounds() {
        World<Audio>().onPlayed.Add(this, [this](Ref<Sound> sound) { names.push_back(sound->Name()); });
    }

    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(names, name)); }

    std::vector<std::string> names;
};

}  // namespace pundo
