#pragma once

#include "playthroughs/long/errands/Errand.h"

namespace pundo {

// The thug on the town's west edge, met on two mornings one after the other: paid what he asks on the first, refused
// and beaten on the second.
class MeetThugs : public Errand {
public:
    std::string_view Name() const override { return "meeting the thugs"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Run(Stallkeeper& player) override;
    bool Finished() const override;

    static constexpr int kPayDay = 4;
    static constexpr int kFightDay = kPayDay + 1;
};

}  // namespace pundo
