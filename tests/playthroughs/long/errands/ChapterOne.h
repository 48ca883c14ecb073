#pragma once

#include "playthroughs/long/errands/StoryChapter.h"

namespace pundo {

// Chapter 1, from Pak Darto's stool behind the stall on the second morning to the broth cooked for the whole street.
// Its first part ends with a night; the second is played on the mornings after.
class ChapterOne : public StoryChapter {
public:
    ChapterOne();
};

}  // namespace pundo
