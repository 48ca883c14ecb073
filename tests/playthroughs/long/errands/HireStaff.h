#pragma once

#include "playthroughs/long/errands/Errand.h"

namespace pundo {

// Every kind of staff, each as soon as it opens: the members that a favour brings, by playing each favour of the town
// to its end on the morning that finds it open (by rank, and with its person out), and the restocker, bought on the
// staff app once the rank allows it and the money leaves a day's stock aside.
class HireStaff : public Errand {
public:
    std::string_view Name() const override { return "hiring the staff"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Run(Stallkeeper& player) override;
    bool Finished() const override;

    static constexpr float kReserve = 100000;  // Lp kept for a day of stock, gas and bills
};

}  // namespace pundo
