/*
 * Holds the first chapter as a table of rows and hands it with the chapter's number to
 * StoryChapter, which does the rest. A row gives a step's id and the way it is played; the
 * WalkInto and Use rows also name the scene object they need, while Talk and Sleep rows carry no
 * path.
 */
#include "playthroughs/long/errands/ChapterOne.h"

namespace pundo {

// The ids rise but are not consecutive: 1-1 is followed by 1-3, and 1-24 by 1-27. The paths change
// to "Chapter 1 Part 2" after the Sleep row.
ChapterOne::ChapterOne()
    : StoryChapter(1, {
                          {"Story1-1", WalkInto, "Chapter 1/Darto Corner/Open/Zone"},
                          {"Story1-3", Talk},
                          {"Story1-4", Talk},
                          {"Story1-5", Talk},
                          {"Story1-6", Talk},
                          {"Story1-7", Talk},
                          {"Story1-8", Talk},
                          {"Story1-9", WalkInto, "Chapter 1/Shop Front/Zone"},
                          {"Story1-10", WalkInto, "Chapter 1/Pond Bank/Zone"},
                          {"Story1-12", Talk},
                          {"Story1-13", Talk},
                          {"Story1-14", Talk},
                          {"Story1-15", Sleep},
                          {"Story1-16", WalkInto, "Chapter 1 Part 2/Stall Front/Open/Zone"},
                          {"Story1-17", Talk},
                          {"Story1-18", Talk},
                          {"Story1-19", Use, "Chapter 1 Part 2/Notebook"},
                          {"Story1-20", Talk},
                          {"Story1-21", Talk},
                          {"Story1-22", Talk},
                          {"Story1-23", Talk},
                          {"Story1-24", WalkInto, "Chapter 1 Part 2/Water Edge/Zone"},
                          {"Story1-27", Talk},
                          {"Story1-28", Talk},
                      }) {}

}  // namespace pundo
