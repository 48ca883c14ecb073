/*
 * Lists the second chapter's steps for StoryChapter, fights among them, and leaves the playing of
 * them to that class. Both Fight rows name a scene object, as the WalkInto and Use rows do.
 */
#include "playthroughs/long/errands/ChapterTwo.h"

namespace pundo {

// The true in row 2-13 marks the alley fight that is lost once before it is won; the garage fights
// at 2-34 leave that field at its default. The ids skip some numbers, such as 2-4, 2-6 and 2-33,
// so a step's id cannot be worked out from its place in the table.
ChapterTwo::ChapterTwo()
    : StoryChapter(2, {
                          {"Story2-1", Talk},
                          {"Story2-2", Talk},
                          {"Story2-3", Talk},
                          {"Story2-5", Talk},
                          {"Story2-7", Talk},
                          {"Story2-9", Talk},
                          {"Story2-10", Talk},
                          {"Story2-11", WalkInto, "Chapter 2/Follow Zone"},
                          {"Story2-13", Fight, "Chapter 2/Alley Fight", true},
                          {"Story2-14", Talk},
                          {"Story2-15", WalkInto, "Chapter 2/Folder Zone"},
                          {"Story2-16", Talk},
                          {"Story2-17", Talk},
                          {"Story2-18", Talk},
                          {"Story2-19", Sleep},
                          {"Story2-20", Talk},
                          {"Story2-21", Talk},
                          {"Story2-22", Talk},
                          {"Story2-23", Talk},
                          {"Story2-24", Talk},
                          {"Story2-25", WalkInto, "Chapter 2 Part 2/Graveyard Zone"},
                          {"Story2-26", Talk},
                          {"Story2-27", Use, "Chapter 2 Part 2/Karto Grave"},
                          {"Story2-29", Talk},
                          {"Story2-30", WalkInto, "Chapter 2 Part 2/Petition Zone"},
                          {"Story2-31", Talk},
                          {"Story2-32", WalkInto, "Chapter 2 Part 2/Garage Zone"},
                          {"Story2-34", Fight, "Chapter 2 Part 2/Garage Fights"},
                          {"Story2-36", Talk},
                      }) {}

}  // namespace pundo
