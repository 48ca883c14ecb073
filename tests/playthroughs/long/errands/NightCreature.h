#pragma once

#include "playthroughs/long/errands/Errand.h"

namespace pundo {

// On a night when the creature roams the night market's square, the player goes out after the shift and brings it
// down with the baton.
class NightCreature : public Errand {
public:
    std::string_view Name() const override { return "bringing down the night's creature"; }
    Moment When() const override { return Moment::Evening; }
    bool Due() const override;
    std::string Run(Stallkeeper& player) override;
    // It comes by chance, and nothing waits for it.
    bool Finished() const override { return true; }
};

}  // namespace pundo
