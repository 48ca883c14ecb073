#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/game/play/Stallkeeper.h"

namespace pundo {

// When in the day the long playthrough offers an errand its turn.
enum class Moment {
    Morning,  // at the stall before it opens, once the day's stock, gas and bills are seen to
    Shift,    // while the stall is open, between two chores
    Evening,  // after the last diner has gone, before the report table ends the day
};

// A thing the long playthrough does whenever the game lets it, beside its daily round: hiring a member of staff, a
// step of the story, a night at the market. Each is written in its own file in this folder, and listed once in
// Errands(). An errand keeps no state of its own: it reads what it needs from the game, so that it goes on the same
// after a restart of the program and across the parts of the run.
class Errand {
public:
    virtual ~Errand() = default;

    virtual std::string_view Name() const = 0;
    virtual Moment When() const = 0;
    // From the game's state alone: whether the player may do it now.
    virtual bool Due() const = 0;
    // Done through the player's input from wherever the player stands, ending with empty hands and no screen open.
    // Returns what was done for the day's row of the table ("hired the cashier"), empty when nothing was.
    virtual std::string Run(Stallkeeper& player) = 0;
    // Whether nothing is left for it to do in this game.
    virtual bool Finished() const = 0;
    // Lp that it waits to spend, which the careful player keeps aside from the other things that it wishes for.
    virtual float Pledged() const { return 0; }
    // Lp that it spends when it is run now, on what the player could do without: the run lets it go ahead only when
    // that leaves what it keeps aside for the days to come and for the other errands' pledges.
    virtual float Spends() const { return 0; }
};

// Every errand of the long playthrough, in the order each moment offers them.
std::vector<std::unique_ptr<Errand>> Errands();

}  // namespace pundo
