/*
 * Builds the list of errands that the long playthrough draws on, and is the one place that ties
 * the concrete classes to the Errand interface. The order of the lines matters, since errands of
 * the same moment are offered in it.
 */
#include "playthroughs/long/errands/Errand.h"

#include "playthroughs/long/errands/CatchAFish.h"
#include "playthroughs/long/errands/ChapterOne.h"
#include "playthroughs/long/errands/ChapterThree.h"
#include "playthroughs/long/errands/ChapterTwo.h"
#include "playthroughs/long/errands/EveryNuisance.h"
#include "playthroughs/long/errands/FeedABird.h"
#include "playthroughs/long/errands/GameOnTheCourt.h"
#include "playthroughs/long/errands/GrowACabbage.h"
#include "playthroughs/long/errands/HireStaff.h"
#include "playthroughs/long/errands/KeepStaffAtWork.h"
#include "playthroughs/long/errands/LiftAtTheGym.h"
#include "playthroughs/long/errands/MeetThugs.h"
#include "playthroughs/long/errands/NightAtTheCasino.h"
#include "playthroughs/long/errands/NightAtTheMarket.h"
#include "playthroughs/long/errands/NightCreature.h"
#include "playthroughs/long/errands/OpenALootBox.h"
#include "playthroughs/long/errands/RenameTheStore.h"
#include "playthroughs/long/errands/Repellers.h"
#include "playthroughs/long/errands/SellPrizes.h"
#include "playthroughs/long/errands/TakeASelfie.h"
#include "playthroughs/long/errands/VisitBackroom.h"

namespace pundo {

// Each call makes new objects and the caller owns them. That loses nothing, because errands read
// their progress from the game.
std::vector<std::unique_ptr<Errand>> Errands() {
    std::vector<std::unique_ptr<Errand>> errands;
    // One line each, as they are written: errands.push_back(std::make_unique<HireStaff>());
    errands.push_back(std::make_unique<ChapterOne>());
    errands.push_back(std::make_unique<ChapterTwo>());
    errands.push_back(std::make_unique<ChapterThree>());
    // Hiring stands before the errand that keeps the staff at work.
    errands.push_back(std::make_unique<HireStaff>());
    errands.push_back(std::make_unique<KeepStaffAtWork>());
    errands.push_back(std::make_unique<Repellers>());
    errands.push_back(std::make_unique<MeetThugs>());
    errands.push_back(std::make_unique<VisitBackroom>());
    errands.push_back(std::make_unique<NightCreature>());
    errands.push_back(std::make_unique<SellPrizes>());
    errands.push_back(std::make_unique<CatchAFish>());
    errands.push_back(std::make_unique<LiftAtTheGym>());
    errands.push_back(std::make_unique<GameOnTheCourt>());
    errands.push_back(std::make_unique<TakeASelfie>());
    errands.push_back(std::make_unique<RenameTheStore>());
    errands.push_back(std::make_unique<OpenALootBox>());
    errands.push_back(std::make_unique<GrowACabbage>());
    // Like the farm above, this is a morning errand that spends from the purse; the farm is
    // offered first.
    errands.push_back(std::make_unique<FeedABird>());
    // The casino's tables must be sat at before the market's rounds have taken the evening.
    errands.push_back(std::make_unique<NightAtTheCasino>());
    errands.push_back(std::make_unique<NightAtTheMarket>());
    // It can hold the player beside the lamp until bedtime at 5, so an evening errand listed after
    // it would get its turn only once that night is spent.
    errands.push_back(std::make_unique<EveryNuisance>());
    return errands;
}

}  // namespace pundo
