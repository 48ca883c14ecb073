/*
 * Checks what a musician adds to a waiting diner's patience, what a chilli and a guitar do for
 * him, and when his bonus falls away. Start loads a save in which he is already unlocked with five
 * paid days, so no hiring runs first.
 */
#include "game/customers/CustomerData.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/player/hands/HeldObject.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/PengamenStaff.h"
#include "support/game/DiningTest.h"

namespace pundo {
namespace {

using Phase = PengamenStaff::StaffStateEnum;

class Musician : public DiningTest {
protected:
    void Start(bool resting = false) {
        StartGame({.rank = 4, .seats = 1, .staff = {{.staffID = "pengamen", .isUnlocked = true, .remainingDur = 5}}});
        musician = StaffManager::Existing()->GetStaff<PengamenStaff>(StaffTypeEnum::Pengamen);
        // The call flips the state rather than setting it, so a later second call puts him back to
        // work.
        if (resting) musician->ToggleIsResting();
    }
    Ref<PengamenStaff> musician;
};

TEST_F(Musician, PlayingItAddsItsPatienceToAWaitingDinerAndAChilliBuysItsSong) {
    Start();
    EXPECT_EQ(musician->CurrentState(), Phase::Idle);
    EXPECT_EQ(musician->Song(), "Song Normal");
    const Diner diner = SeatDiner();
    const auto broth = BrothBuffManager::Existing();
    // His 10 is added after the broth's factor, so the factor does not enlarge it.
    const float base = diner->stat->patience * (broth ? broth->GetPatienceBonus() : 1);
    EXPECT_FLOAT_EQ(diner->Patience, base + 10);
    EXPECT_EQ(MusicianRating(), 0) << "not without its special upgrade";

    Hold("chilli-bunch");
    musician->GiveCabeDaun(Item("chilli-bunch"));
    EXPECT_EQ(musician->Song(), "Song Cabe");
    EXPECT_FALSE(HeldObject());
    StepSeconds(61);
    EXPECT_EQ(musician->Song(), "Song Normal");

    Hold("guitar");
    musician->GiveGitar(Item("guitar"));
    EXPECT_FALSE(HeldObject());
    Hold("guitar");
    musician->GiveGitar(Item("guitar"));
    EXPECT_TRUE(HeldObject()) << "a second guitar is refused";
    EXPECT_TRUE(Find("Musician")->FindDescendant("Guitar")->IsActive());
}

TEST_F(Musician, ARestingOrStrikingMusicianGivesNothing) {
    Start(true);
    EXPECT_EQ(MusicianPatience(), 0);
    musician->ToggleIsResting();
    EXPECT_EQ(MusicianPatience(), 10);
    // A worked day is taken off in the morning: 0 − 1 = −1, and below zero he strikes.
    musician->staffRemainingDur = 0;
    musician->hasWorkedToday = true;
    StaffManager::Existing()->StartShiftAllStaff();
    EXPECT_EQ(musician->CurrentState(), Phase::Demo);
    EXPECT_EQ(MusicianPatience(), 0);
}

}  // namespace
}  // namespace pundo
