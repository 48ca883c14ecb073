#pragma once

#include "playthroughs/long/errands/StoryChapter.h"

namespace pundo {

// Chapter 3, the town festival, from the first morning at the sixth rank once chapter 2 is over: what Mbah Karto
// cooked with, gathered round the stall, the market and the pond; then, from the next morning, the entry form, the
// truck, the rehearsal and the dress code; and after the night before the festival, the contestants' gate, which
// lets in only the Wedding Guest costume from the clothes shop, the cook-off on the stage and the story's end.
class ChapterThree : public StoryChapter {
public:
    ChapterThree();
};

}  // namespace pundo
