/*
 * Lists the third chapter's steps for StoryChapter, in rising order of their ids. The rows are
 * data alone: the constructor passes them on and adds no logic of its own.
 */
#include "playthroughs/long/errands/ChapterThree.h"

namespace pundo {

// Here the ids run from 3-1 to 3-26 without a gap. The "Part 2" paths begin at 3-13, well before
// the night at 3-21. The row 3-23 has to write out its fourth field, false, only to reach the
// fifth, which names the costume for the gate.
ChapterThree::ChapterThree()
    : StoryChapter(3, {
                          {"Story3-1", Talk},
                          {"Story3-2", Talk},
                          {"Story3-3", Talk},
                          {"Story3-4", Talk},
                          {"Story3-5", Talk},
                          {"Story3-6", Talk},
                          {"Story3-7", Talk},
                          {"Story3-8", Talk},
                          {"Story3-9", Talk},
                          {"Story3-10", WalkInto, "Chapter 3/Shallot Zone"},
                          {"Story3-11", WalkInto, "Chapter 3/Galangal Zone"},
                          {"Story3-12", Talk},
                          {"Story3-13", Use, "Chapter 3 Part 2/Festival Ground/Festival Tent/Form"},
                          {"Story3-14", Talk},
                          {"Story3-15", Talk},
                          {"Story3-16", Talk},
                          {"Story3-17", WalkInto, "Chapter 3 Part 2/Rehearsal Zone"},
                          {"Story3-18", Talk},
                          {"Story3-19", Talk},
                          {"Story3-20", Talk},
                          {"Story3-21", Sleep},
                          {"Story3-22", Talk},
                          {"Story3-23", WalkInto, "Chapter 3 Part 2/Gate Zone", false, "costume-festive"},
                          {"Story3-24", Talk},
                          {"Story3-25", Talk},
                          {"Story3-26", WalkInto, "Chapter 3 Part 2/Steps Zone"},
                      }) {}

}  // namespace pundo
