#include "engine/physics/Collider.h"
#include "game/business_day/BusinessManager.h"
#include "game/events/kinds/BomBombi.h"
#include "game/events/kinds/EventArsonistKid.h"
#include "game/events/kinds/EventBombi.h"
#include "game/events/kinds/EventBowlThief.h"
#include "game/events/kinds/EventCustomerKabur.h"
#include "game/events/kinds/EventItemThief.h"
#include "game/events/kinds/EventStockThief.h"
#include "game/events/kinds/NPCArsonistKid.h"
#include "game/events/kinds/NPCBombi.h"
#include "game/events/kinds/NPCBowlThief.h"
#include "game/events/kinds/NPCItemThief.h"
#include "game/events/kinds/NPCStockThief.h"
#include "game/events/litter/EventChanceSpawnStains.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/player/PlayerScript.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/driver/Driver.h"
#include "support/game/DiningTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class NuisancePictures : public DiningTest {
protected:
    void StartWithTipsRead(int seats = 1) {
        StartGame(
            {.seats = seats, .tipsRead = {OneTimePopUpTypeEnum::ArsonistKid, OneTimePopUpTypeEnum::ToolTrashBag}});
        Step(2);
    }

    static float DistanceTo(const Ref<NPCBowlThief>& thief, Vec3 point) {
        return FlatDistance(thief->Position(), point);
    }

    // In each language, as build/screenshots/<name>-english.png and so on, unless only the one.
    void View(Driver& driver, const std::string& name, Vec3 from, const Target& target, bool everyLanguage = true) {
        PlayerScript::Existing()->TeleportPlayer(from, {}, false, true);
        driver.LookAt(target);
        WaitForPicture(driver);
        everyLanguage ? ScreenshotInEveryLanguage(driver, name) : driver.Screenshot(name);
    }
};

TEST_F(NuisancePictures, StainsTrashAndTheHygieneBar) {
    StartWithTipsRead();
    const auto business = BusinessManager::Existing();
    for (const int i : {0, 1, 3, 5}) business->spawnStainManager->spawnList[0].stainObj[i]->SetActive(true);
    for (const int i : {0, 2, 3}) business->spawnTrashManager->spawnList[0].trashObj[i]->SetActive(true);
    business->spawnStainManager->onEventExecuted.Raise();
    Driver driver(*this);
    View(driver, "nuisance-litter", {0.8f, 0, 8.2f}, Vec3(-1.5f, 0, 12.5f));
}

TEST_F(NuisancePictures, TheArsonistKidAtWorkHisWarningAndHisFall) {
    StartWithTipsRead(2);
    const Diner diner = SeatDiner();
    Serve(diner);
    WaitFor(diner, State::Eat);
    const Ref<NPCArsonistKid> kid = StartEvent(&EventArsonistKid::CurrentKid);
    ASSERT_TRUE(WaitUntil([&] { return kid->CurrentState() == NPCArsonistKid::NPCState::Action; }, 30));
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Wait(1.5f);  // a moment into his act
    // In one language, and quickly, before he is done and gone; he is pictured in each once he is down.
    View(driver, "nuisance-arsonist-kid", kid->Position() + Vec3(1.6f, 0, -1.4f),
         Vec3(kid->Position() + Vec3(0, 0.7f, 0)), false);
    driver.Press("Warnings");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "nuisance-arsonist-kid-warning");
    player.CloseScreens();
    player.PunchDown(kid->Object(), [&] { return !kid || kid->HasBeenPunched(); });
    ASSERT_TRUE(kid && kid->HasBeenPunched());
    driver.Wait(1);  // a moment into the fall, before the body is gone
    View(driver, "nuisance-arsonist-kid-down", kid->Position() + Vec3(1.5f, 0, -1.5f), Vec3(kid->Position()));
    ASSERT_TRUE(WaitUntil([&] { return !kid; }, 10));

    // The next one is let be, and a bowl burns: that of a diner who has just sat down, as the first may have finished
    // eating by the time the kid could reach them.
    const Diner next = SeatDiner();
    Serve(next);
    WaitFor(next, State::Eat);
    StartEvent(&EventArsonistKid::CurrentKid);
    Diner burning;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const Diner& each : {diner, next}) {
                if (each && each->CurrentState() == State::WaitForHotBowl) burning = each;
            }
            return static_cast<bool>(burning);
        },
        40));
    driver.Wait(0.5f);  // a moment into the fire
    View(driver, "nuisance-bowl-on-fire", burning->Position() + Vec3(1.2f, 0, -1.6f),
         Vec3(burning->Position() + Vec3(0, 0.8f, 0.4f)));
}

TEST_F(NuisancePictures, ARunawayDinerAndItsWarning) {
    StartWithTipsRead();
    const Diner diner = SeatDiner();
    StartEvent<EventCustomerKabur>();
    ASSERT_TRUE(diner->IsNotPaying);
    Serve(diner);
    ASSERT_TRUE(WaitUntil([&] { return diner->IsWalkingBack(); }, 60));
    Driver driver(*this);
    driver.Wait(1);  // a moment into the run
    // From near by, where the stall's open sign does not stand between, and a little ahead of her as she runs.
    const Vec3 ahead = diner->Position() + diner->Object()->Forward() * 1.5f;
    View(driver, "nuisance-runaway", ahead + Vec3(1.8f, -ahead.y, -2.2f), Vec3(ahead + Vec3(0, 1, 0)));
}

TEST_F(NuisancePictures, TheBowlThiefWithTheBowlsHisWarningAndHisFall) {
    StartGame({.rank = 2, .seats = 1, .stock = 14, .gas = 7, .tipsRead = {OneTimePopUpTypeEnum::ThiefBowl}});
    const Ref<NPCBowlThief> thief = StartEvent(&EventBowlThief::CurrentThief);
    ASSERT_TRUE(WaitUntil([&] { return DistanceTo(thief, {-3.7f, 0, 6.75f}) < 2.5f; }, 40));
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    View(driver, "nuisance-bowl-thief", {-1.2f, 0, 4.6f}, Vec3(thief->Position() + Vec3(0, 1, 0)));
    ASSERT_TRUE(WaitUntil([&] { return thief->HasStolen(); }, 10));
    driver.Wait(1);  // a moment into his run
    View(driver, "nuisance-bowl-thief-running", thief->Position() + Vec3(-2, 0, -2.5f),
         Vec3(thief->Position() + Vec3(0, 1, 0)));
    driver.Press("Warnings");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "nuisance-bowl-thief-warning");
    player.CloseScreens();
    ASSERT_TRUE(player.ChooseTool("Baton"));
    player.StrikeDown(thief->Object(), [&] { return !thief || thief->IsDead(); });
    ASSERT_TRUE(thief && thief->IsDead());
    driver.Wait(1.5f);  // a moment into the fall, before the body is gone
    // From the road, where no post of the pavement stands in the way.
    const Vec3 fallen = thief->Position();
    View(driver, "nuisance-bowl-thief-down", fallen + Vec3(1.2f, 0, fallen.z > 0 ? -2.4f : 2.4f), Vec3(fallen));
}

TEST_F(NuisancePictures, TheStockThiefWithAShareOfTheStockAndHisFall) {
    StartGame({.rank = 3,
               .seats = 1,
               .stock = 10,
               .gas = 7,
               .tipsRead = {OneTimePopUpTypeEnum::ThiefStock, OneTimePopUpTypeEnum::ToolPentungan}});
    const Ref<NPCStockThief> thief = StartEvent(&EventStockThief::CurrentThief);
    ASSERT_TRUE(WaitUntil([&] { return thief->HasStolen(); }, 60));
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Wait(0.5f);  // a moment into his getaway
    // From the street as he comes, with the box in his hands.
    View(driver, "nuisance-stock-thief", thief->Position() + Vec3(1.5f, 0, -4.5f),
         Vec3(thief->Position() + Vec3(0, 0.9f, 0)));
    driver.Press("Warnings");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "nuisance-stock-thief-warning");
    player.CloseScreens();
    ASSERT_TRUE(player.ChooseTool("Baton"));
    player.StrikeDown(thief->Object(), [&] { return !thief || thief->IsDead(); });
    ASSERT_TRUE(thief && thief->IsDead());
    driver.Wait(1.5f);  // a moment into the fall, before the body is gone
    const Vec3 fallen = thief->Position();
    View(driver, "nuisance-stock-thief-down", fallen + Vec3(0.6f, 0, 2.8f), Vec3(fallen));
}

TEST_F(NuisancePictures, TheItemThiefWithAChairAndItsDinerAndHisFall) {
    StartGame({.rank = 3, .seats = 1, .tipsRead = {OneTimePopUpTypeEnum::ThiefItem}});
    SeatDiner();
    const Ref<RestoSeat> seat = Furniture().seats.front();
    const Ref<NPCItemThief> thief = StartEvent(&EventItemThief::CurrentThief);
    thief->TriggerDetection(seat->Object()->Get<Collider>());
    thief->SetStealItem();
    ASSERT_TRUE(WaitUntil([&] { return thief->HasStolen(); }, 60));
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Wait(1.2f);  // a moment into his getaway
    View(driver, "nuisance-item-thief", thief->Position() + Vec3(2.2f, 0, -2.6f),
         Vec3(thief->Position() + Vec3(0, 1.4f, 0)));
    driver.Press("Warnings");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "nuisance-item-thief-warning");
    player.CloseScreens();
    ASSERT_TRUE(player.ChooseTool("Baton"));
    player.StrikeDown(thief->Object(), [&] { return !thief || thief->IsDead(); });
    ASSERT_TRUE(thief && thief->IsDead());
    driver.Wait(1.5f);  // a moment into the fall, before the body is gone
    const Vec3 fallen = thief->Position();
    View(driver, "nuisance-item-thief-down", fallen + Vec3(1.4f, 0, fallen.z > 0 ? -2.4f : 2.4f), Vec3(fallen));
}

// The bomb carrier's tip, him on his way and at the seat, his warning, the bomb that he leaves and its blast, in each
// language where there is text; and the next one punched down.
TEST_F(NuisancePictures, TheBombCarrierHisBombItsBlastAndHisFall) {
    StartGame({.rank = 5, .seats = 2});
    const Diner diner = SeatDiner();
    const Ref<NPCBombi> carrier = StartEvent(&EventBombi::CurrentCarrier);
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "nuisance-bomb-carrier-tip");
    player.ReadTips();
    View(driver, "nuisance-bomb-carrier", carrier->Position() + Vec3(2, 0, 2),
         Vec3(carrier->Position() + Vec3(0, 1, 0)));
    ASSERT_TRUE(WaitUntil([&] { return carrier->CurrentState() == NPCBombi::BombiState::PlantingBomb; }, 40));
    driver.Wait(1.5f);  // a moment into the planting
    View(driver, "nuisance-bomb-carrier-planting", carrier->Position() + Vec3(1.6f, 0, -1.6f),
         Vec3(carrier->Position() + Vec3(0, 0.6f, 0)));
    driver.Press("Warnings");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "nuisance-bomb-carrier-warning");
    player.CloseScreens();
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(carrier->PlantedBomb()); }, 10));
    const Ref<BomBombi> bomb = carrier->PlantedBomb();
    View(driver, "nuisance-bomb", bomb->Position() + Vec3(0.6f, 0, -0.6f), Vec3(bomb->Position() + Vec3(0, 0.07f, 0)));
    ScreenshotInEveryLanguage(driver, "nuisance-bomb-looked-at");
    ASSERT_TRUE(WaitUntil([&] { return !bomb; }, 16));
    driver.Wait(0.25f);  // a moment into the blast
    driver.Screenshot("nuisance-bomb-blast");
    EXPECT_FALSE(diner->IsAlive());
    ASSERT_TRUE(WaitUntil([&] { return !carrier; }, 40));

    // The next one is punched down on his way.
    const Ref<NPCBombi> next = StartEvent(&EventBombi::CurrentCarrier);
    player.PunchDown(next->Object(), [&] { return !next || next->HasBeenPunched(); });
    ASSERT_TRUE(next && next->HasBeenPunched());
    driver.Wait(0.8f);  // a moment into the fall, before the body is gone
    View(driver, "nuisance-bomb-carrier-down", next->Position() + Vec3(1.5f, 0, -1.5f), Vec3(next->Position()));
}

}  // namespace
}  // namespace pundo
