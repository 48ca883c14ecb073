#pragma once

#include "playthroughs/long/errands/Pastime.h"

namespace pundo {

// A game on the court, three balls through the ring, and its prize claimed, on a morning from the fourth day on.
class GameOnTheCourt : public Pastime {
public:
    std::string_view Name() const override { return "a game on the court"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Play(Stallkeeper& player) override;
    bool Finished() const override;
};

}  // namespace pundo
