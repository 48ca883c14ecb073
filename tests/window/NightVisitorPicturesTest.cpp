#include "game/customers/FloatingMoney.h"
#include "game/events/anomaly/PundoAnomalyManager.h"
#include "game/events/anomaly/PundoAnomalyNpc.h"
#include "game/events/aura/PengusirHantu.h"
#include "game/events/aura/PengusirLalat.h"
#include "game/events/kinds/EventKuntilanak.h"
#include "game/events/kinds/EventLalat.h"
#include "game/events/kinds/EventPyromaniac.h"
#include "game/events/kinds/EventTuyul.h"
#include "game/events/kinds/HotItemPyromaniacInteract.h"
#include "game/events/kinds/NPCKuntilanak.h"
#include "game/events/kinds/NPCLalat.h"
#include "game/events/kinds/NPCPyromaniac.h"
#include "game/events/kinds/NPCTuyul.h"
#include "game/framework/GameManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/player/PlayerScript.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// The pests and the spirits at work, their warnings and their end.
class NightVisitorPictures : public DayTest {
protected:
    void StartWithTipsRead(int rank = 3) {
        StartGame({.rank = rank,
                   .seats = 2,
                   .tipsRead = {OneTimePopUpTypeEnum::Lalat, OneTimePopUpTypeEnum::Kunti, OneTimePopUpTypeEnum::Tuyul,
                                OneTimePopUpTypeEnum::PyroLady, OneTimePopUpTypeEnum::ToolKipas}});
    }

    // In each language, as build/screenshots/<name>-english.png and so on.
    void View(Driver& driver, const std::string& name, Vec3 from, const Target& target) {
        PlayerScript::Existing()->TeleportPlayer(from, {}, false, true);
        driver.LookAt(target);
        WaitForPicture(driver);
        ScreenshotInEveryLanguage(driver, name);
    }
};

TEST_F(NightVisitorPictures, FliesOnADinerTheirWarningAndTheRepeller) {
    StartWithTipsRead();
    const Diner diner = SeatDiner();
    EventLalat& event = StartEvent<EventLalat>();
    Serve(diner);
    WaitFor(diner, State::Eat);
    Ref<NPCLalat> flies;
    ASSERT_TRUE(WaitUntil([&] { return (flies = event.CurrentLatcher()) && flies->IsLatching(); }, 40));
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    View(driver, "nuisance-flies", diner->Position() + Vec3(1.3f, 0, -1.3f), Vec3(diner->Position() + Vec3(0, 1, 0)));
    driver.Press("Warnings");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "nuisance-flies-warning");
    player.CloseScreens();

    const Ref<PengusirLalat> repeller =
        Place("fly-repeller", diner->Position() + Vec3(1.2f, 0.75f, 0.3f))->Get<PengusirLalat>();
    Step(2);
    repeller->ToggleActive();
    driver.Wait(0.3f);  // a moment after it is switched on
    View(driver, "nuisance-fly-repeller", repeller->Position() + Vec3(0.9f, 0.6f, -0.9f),
         Vec3(repeller->Position() + Vec3(0, 0.2f, 0)));
    EXPECT_FALSE(flies);
}

// She lights the cart and is let go; the smoke turns to fire, which the player fans out. The next one is punched down.
TEST_F(NightVisitorPictures, TheFireLadyTheBurningCartAndHerFall) {
    StartWithTipsRead();
    Ref<NPCPyromaniac> lady = StartEvent(&EventPyromaniac::CurrentLady);
    ASSERT_TRUE(WaitUntil([&] { return lady->CurrentState() == NPCPyromaniac::NPCState::Action; }, 40));
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Wait(1);  // a moment into her act
    View(driver, "nuisance-fire-lady", lady->Position() + Vec3(1.8f, 0, 1.4f), Vec3(lady->Position() + Vec3(0, 1, 0)));
    driver.Press("Warnings");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "nuisance-fire-lady-warning");
    player.CloseScreens();

    const Ref<HotItemPyromaniacInteract> fire = PundoSystem::Existing()->hotItem;
    ASSERT_TRUE(WaitUntil([&] { return fire->IsProcessActive(); }, 10));
    driver.Wait(2);  // a moment into the smoke
    View(driver, "nuisance-cart-smoking", {-2.2f, 0, 9.6f},
         Vec3(Scenes::FindObject("Cart Fire")->Position() + Vec3(0, 0.3f, 0)));
    ASSERT_TRUE(WaitUntil([&] { return fire->IsBurning(); }, 30));
    driver.Wait(1);  // a moment into the fire
    View(driver, "nuisance-cart-on-fire", {-2.2f, 0, 9.6f},
         Vec3(Scenes::FindObject("Cart Fire")->Position() + Vec3(0, 0.3f, 0)));
    ASSERT_TRUE(player.DealWithNuisances());
    EXPECT_FALSE(fire->IsProcessActive()) << "fanned out by the player";

    lady = StartEvent(&EventPyromaniac::CurrentLady);
    ASSERT_TRUE(WaitUntil([&] { return lady->CurrentState() == NPCPyromaniac::NPCState::Action; }, 40));
    player.PunchDown(lady->Object(), [&] { return !lady || lady->HasBeenPunched(); });
    ASSERT_TRUE(lady && lady->HasBeenPunched());
    driver.Wait(1);  // a moment into the fall, before the body is gone
    View(driver, "nuisance-fire-lady-down", lady->Position() + Vec3(1.5f, 0, 1.5f), Vec3(lady->Position()));
    EXPECT_TRUE(WaitUntil([&] { return !lady; }, 10));
    EXPECT_FALSE(fire->IsProcessActive());
}

// At night: the Kuntilanak before the stall and her warning, then one driven out by a lit repeller; the Tuyul at the
// till, and the money it drops when caught on its way back.
TEST_F(NightVisitorPictures, TheSpiritsAtNightAndTheGhostRepeller) {
    StartWithTipsRead(4);
    GameManager::Instance()->AddCurrency(MoneyType::Lp, 12345);
    SetHour(18.8f);
    Ref<NPCKuntilanak> ghost = StartEvent(&EventKuntilanak::CurrentGhost);
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    ASSERT_TRUE(WaitUntil([&] { return ghost->IsScaring(); }, 60));
    View(driver, "nuisance-kuntilanak", ghost->Position() + Vec3(0.5f, 0, 3.2f),
         Vec3(ghost->Position() + Vec3(0, 1.3f, 0)));
    driver.Press("Warnings");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "nuisance-kuntilanak-warning");
    player.CloseScreens();
    ASSERT_TRUE(WaitUntil([&] { return !ghost; }, 5));

    const Ref<PengusirHantu> repeller = Place("ghost-repeller", {-0.6f, 0.75f, 11.6f})->Get<PengusirHantu>();
    Step(2);
    driver.Use(repeller->Object());
    EXPECT_TRUE(repeller->IsActive()) << "lit by the player";
    ghost = StartEvent(&EventKuntilanak::CurrentGhost);
    ASSERT_TRUE(WaitUntil([&] { return !ghost || ghost->IsExpelled(); }, 60));
    driver.Wait(0.3f);  // a moment after she is driven off
    View(driver, "nuisance-ghost-repeller", {-0.6f, 0, 9.8f}, Vec3(-0.6f, 0.9f, 11.6f));
    repeller->Execute();

    const Ref<NPCTuyul> thief = StartEvent(&EventTuyul::CurrentTuyul);
    ASSERT_TRUE(WaitUntil([&] { return thief->HasStolen(); }, 60));
    driver.Wait(0.5f);  // a moment into his getaway
    View(driver, "nuisance-tuyul", thief->Position() + Vec3(-1.3f, 0, -1.6f),
         Vec3(thief->Position() + Vec3(0, 0.5f, 0)));
    driver.Press("Warnings");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "nuisance-tuyul-warning");
    player.CloseScreens();
    ASSERT_TRUE(WaitUntil([&] { return thief->IsEscaping(); }, 10));
    driver.Wait(2);  // a moment into his escape
    thief->GetExpelled();
    driver.Wait(1);  // the puff he goes in clears
    const auto dropped = Scenes::FindAll<FloatingMoney>();
    ASSERT_EQ(dropped.size(), 1u);
    View(driver, "nuisance-tuyul-money", dropped[0]->Position() + Vec3(0.6f, 0, -2.2f), Vec3(dropped[0]->Position()));
}

// At nightfall on the night market's square: the creature on its round, its fall to the baton and the mask it drops.
TEST_F(NightVisitorPictures, TheNightAnomalyAndWhatItLeaves) {
    StartWithTipsRead(4);
    SetHour(21);
    PundoAnomalyManager& manager = *Scenes::Find<PundoAnomalyManager>();
    manager.spawnChance = 100;
    manager.NightListener();
    Step(2);
    const Ref<PundoAnomalyNpc> anomaly = manager.CurrentNpc();
    ASSERT_TRUE(anomaly);
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Wait(1);  // a moment into its round
    View(driver, "nuisance-anomaly", anomaly->Position() + anomaly->Object()->Forward() * 7.f + Vec3(1, 0, 0),
         Vec3(anomaly->Position() + Vec3(0, 1.4f, 0)));
    player.onSight = [&](std::string_view what) {
        if (what != "anomaly-down") return;
        // Pictured before it vanishes: its body lies where the blow threw it, and not where it stood.
        ASSERT_TRUE(anomaly) << "it is still there to be seen";
        const Vec3 body = anomaly->Object()->FindDescendant("Hips")->Position();
        View(driver, "nuisance-anomaly-down", Vec3(body.x + 1.5f, 0, body.z + 1.5f), body);
    };
    ASSERT_TRUE(player.KnockDownAnomaly());
}

}  // namespace
}  // namespace pundo
