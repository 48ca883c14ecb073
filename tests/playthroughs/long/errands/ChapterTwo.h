#pragma once

#include "playthroughs/long/errands/StoryChapter.h"

namespace pundo {

// Chapter 2, the street that is not for sale, from the first morning at the third rank: Juragan Bram's offer, the
// chase into the alley and its fight (lost once, and won on the next try), the grave at the edge of town, the
// petition, and the two brothers at the old garage. Its first part ends with a night.
class ChapterTwo : public StoryChapter {
public:
    ChapterTwo();
};

}  // namespace pundo
