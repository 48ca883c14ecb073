#pragma once

#include <string>
#include <vector>

#include "playthroughs/long/errands/Errand.h"

namespace pundo {

// What the player does for a step of the story. A step that the one before it sets going by itself (a cutscene, a
// talk that follows it, the start of a fight) has no deed: seeing the step before through plays it.
struct StoryDeed {
    enum class Kind {
        Talk,      // to whoever the step's marker stands over
        WalkInto,  // the zone at `place`, near the step's marker
        Use,       // the thing at `place`
        Fight,     // the bosses of the fight at `place`, once the step has begun
        Sleep,     // the night ends it, which the day's end does
    };

    std::string step;
    Kind kind = Kind::Talk;
    std::string place;  // by its path in the town
    // The first try in a run is lost, standing and taking the blows: the player wakes in the ward, and the story goes
    // back to before the fight, which the next try wins.
    bool loseFirst = false;
    // What the place lets in alone: bought at the clothes shop once the purse holds its price and a day of stock
    // besides, and put on at the wardrobe before the walk there.
    std::string wear;
};

// A chapter of the story, played as the journal and the quest marker lead: in its moment, each step whose place is
// open is walked to and done, with all that it sets going, one step after another, until a step waits for something
// the day does not hold (a night, a rank, the next morning). Then back to the stall.
//
//     class ChapterOne : public StoryChapter {
//     public:
//         ChapterOne() : StoryChapter(1, {{"Story1-1", WalkInto, "Chapter 1/Darto Corner/Open/Zone"}, ...}) {}
//     };
class StoryChapter : public Errand {
public:
    using enum StoryDeed::Kind;

    StoryChapter(int chapter, std::vector<StoryDeed> deeds, Moment moment = Moment::Morning);

    std::string_view Name() const override { return name; }
    Moment When() const override { return moment; }
    bool Due() const override;
    std::string Run(Stallkeeper& player) override;
    bool Finished() const override;
    // The clothes that the step now waits for, until they are bought.
    float Pledged() const override;

    // The chapter's first step that is not claimed; empty once the chapter is over.
    std::string Current() const;

private:
    const StoryDeed* DeedNow() const;
    bool CanDo(const StoryDeed& deed) const;
    void Do(Stallkeeper& player, const StoryDeed& deed, bool& lost) const;

    int chapter;
    std::vector<StoryDeed> deeds;
    Moment moment;
    std::string name;
};

}  // namespace pundo
