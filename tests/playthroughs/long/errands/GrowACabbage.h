#pragma once

#include "playthroughs/long/errands/Pastime.h"

namespace pundo {

// The farm, once the business can spare its price: the land bought on the PC, a cabbage seed ordered and planted in the
// first plot, and watered each morning until it is ripe some days later, when it is picked. The cabbage that is left
// lying on the farm shows that it was done.
class GrowACabbage : public Pastime {
public:
    std::string_view Name() const override { return "the farm"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Play(Stallkeeper& player) override;
    bool Finished() const override;
    float Spends() const override;
};

}  // namespace pundo
