#include "playthroughs/long/errands/Errand.h"

#include "playthroughs/long/errands/ChapterOne.h"
#include "playthroughs/long/errands/ChapterThree.h"
#include "playthroughs/long/errands/ChapterTwo.h"
#include "playthroughs/long/errands/HireStaff.h"
#include "playthroughs/long/errands/KeepStaffAtWork.h"
#include "playthroughs/long/errands/MeetThugs.h"
#include "playthroughs/long/errands/NightCreature.h"
#include "playthroughs/long/errands/Repellers.h"
#include "playthroughs/long/errands/VisitBackroom.h"

namespace pundo {

std::vector<std::unique_ptr<Errand>> Errands() {
    std::vector<std::unique_ptr<Errand>> errands;
    // One line each, as they are written: errands.push_back(std::make_unique<HireStaff>());
    errands.push_back(std::make_unique<ChapterOne>());
    errands.push_back(std::make_unique<ChapterTwo>());
    errands.push_back(std::make_unique<ChapterThree>());
    errands.push_back(std::make_unique<HireStaff>());
    errands.push_back(std::make_unique<KeepStaffAtWork>());
    errands.push_back(std::make_unique<Repellers>());
    errands.push_back(std::make_unique<MeetThugs>());
    errands.push_back(std::make_unique<VisitBackroom>());
    errands.push_back(std::make_unique<NightCreature>());
    return errands;
}

}  // namespace pundo
