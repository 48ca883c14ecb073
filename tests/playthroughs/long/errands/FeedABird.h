#pragma once

#include "playthroughs/long/errands/Pastime.h"

namespace pundo {

// The bird poles, once the business can spare their price: the poles bought on the PC, a bird bought at the first and
// named, its food ordered, and on the morning it has come, the bird fed, which sends it off for the day. The bird
// lesson's steps follow from these. The game remembers having told of the first flight, which shows that it was done.
class FeedABird : public Pastime {
public:
    std::string_view Name() const override { return "the bird"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Play(Stallkeeper& player) override;
    bool Finished() const override;
    float Spends() const override;
    float Pledged() const override;
};

}  // namespace pundo
