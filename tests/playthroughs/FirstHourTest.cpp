#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widget.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/devices/delivery/DeliveryCrate.h"
#include "game/framework/GameManager.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/player/PlayerScript.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/progression/Ledger.h"
#include "game/quests/Quests.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/map/MapMarkerPathAgentScript.h"
#include "game/quests/map/MapStuffSceneInstance.h"
#include "game/quests/map/OnScreenIndicator.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/notices/PopupTextManager.h"
#include "game/ui/notices/TopPopupNotifier.h"
#include "support/driver/Hands.h"
#include "support/game/GameTest.h"
#include "support/game/play/FirstDay.h"

namespace pundo {
namespace {

// What a new player meets in the first hour, played as a stranger would.
using TheFirstHour = GameTest;

// The key that a widget's label names beside it, or nothing where that label is not shown.
std::string ShownKey(const Ref<SceneObject>& widget) {
    const Ref<SceneObject> key = widget ? widget->FindChild("Key") : nullptr;
    return key && key->IsActive() ? key->Get<Text>()->GetText() : "";
}

// The page of the tip window that is shown; -1 with none.
int TipPageShown(const Ref<SceneObject>& tip) {
    for (int page = 0; page < 6; ++page) {
        if (tip->FindDescendant(fmt::format("Page{}", page))->IsActive()) return page;
    }
    return -1;
}

// The name of the widget that the focus shows on, or "nothing".
std::string FocusedName() {
    const Ref<Widget> widget = World<UiSystem>().focus.Focused();
    return widget ? widget->Object()->Name() : std::string("nothing");
}

// Goes through her lines, by Interact, until she offers answers.
bool TalkToBibiUntilSheAsks(Driver& driver) {
    const auto box = DialogueSceneInstance::Instance();
    driver.Use("Bibi/Talk");
    driver.WaitUntil("someone speaks", [&] { return box->IsDialogueActive(); });
    for (int line = 0; line < 6; ++line) {
        driver.WaitUntil("the line is typed and the box has faded in", IsLineShown);
        if (Scenes::FindObject("Dialogue Box/Window/Answers")) return true;
        driver.Press("Interact");
    }
    return false;
}

// The first shift waits for the player: the clock stands through every taught step, however slowly they are played,
// and no pause lets it run on, whatever is opened and shut over the pause panel.
TEST_F(TheFirstHour, KeepsTheClockForASlowPlayerAndStopsItForAPause) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto clock = DayNightManager::Instance();
    FirstDay day(player);
    day.onStep = [&](int step) {
        if (step <= 20) {
            EXPECT_EQ(clock->GetTimeString(), "07:00") << "before step " << step;
        }
    };
    day.PlayThrough(12);
    driver.WalkTo("Hospital Door", 2);  // a walk round the town before the first customer is served
    driver.Wait(60);                    // a minute's dawdling, through which the tutorial's clock stands
    player.ReadTips();                  // the first customer has come meanwhile
    driver.WalkTo("Delivery Spot", 2, 120);
    day.PlayThrough(20);

    const auto screens = GameUIScreensManager::Instance();
    const auto pausedFor = [&](float seconds, const std::function<void()>& meanwhile) {
        driver.Press("Menu");
        driver.WaitUntil("the pause panel has opened", IsScreenSettled);
        const float before = clock->timeOfDay;
        meanwhile();
        driver.Wait(seconds);  // through which the paused clock stands
        EXPECT_EQ(clock->timeOfDay, before);
        const auto closed = ScreenClosed();
        driver.Press("Menu");
        driver.WaitUntil("the pause panel has closed", closed);
    };
    pausedFor(60, [] {});
    pausedFor(10, [&] {
        driver.Tap("Pause Panel/Window/Body/Open Tutorials");
        driver.WaitUntil("the tips have opened over the pause panel",
                         [&] { return screens->IsCurrent("tutorialCollectionScreen") && IsScreenSettled(); });
        driver.Press("CloseMenu");
        driver.WaitUntil("back on the pause panel",
                         [&] { return screens->IsCurrent("pausePanel") && IsScreenSettled(); });
    });
    const float running = clock->timeOfDay;
    driver.Wait(3);  // three of the clock's minutes
    EXPECT_GT(clock->timeOfDay, running) << "the clock runs again once the pause is over";

    day.PlayThrough();
    EXPECT_FALSE(Quests::InTutorial());
}

TEST_F(TheFirstHour, SaysWhyTheFirstDayIsNotSavedAndThatALaterGameWas) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Press("Menu");
    driver.WaitUntil("the pause panel has opened", IsScreenSettled);
    EXPECT_TRUE(driver.SeesText("The first day is not saved"));
    EXPECT_FALSE(driver.SeesText("Save"));
    const auto closed = ScreenClosed();
    driver.Press("Menu");
    driver.WaitUntil("the pause panel has closed", closed);

    FirstDay(player).Skip();
    driver.Press("Menu");
    driver.WaitUntil("the pause panel has opened", IsScreenSettled);
    driver.Tap("Pause Panel/Window/Body/Save Game");
    driver.WaitForText("Game saved", 4);
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsScreenOpen()) << "over the pause panel";
    RestartGame();
    EXPECT_FALSE(Quests::InTutorial());
}

// "I'm stuck" names where it would take the player, goes there only when told to, and leaves the game running.
TEST_F(TheFirstHour, AsksBeforeItFreesAStuckPlayerAndClosesThePause) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.WalkTo("Hospital Door", 2);
    driver.Press("Menu");
    driver.WaitUntil("the pause panel has opened", IsScreenSettled);
    driver.Tap("Pause Panel/Window/Body/Unstuck");
    driver.WaitForText("Go back to the street nearby?", 3);
    const auto closed = ScreenClosed();
    driver.TapText("OK");
    driver.WaitUntil("the pause panel has closed", closed);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(FlatDistance(FindPlayerBody()->Position(), {38, 0, 0}), 0.5f);
}

// The trail starts a little ahead of the player, never beyond what stands lower than the eye, and runs only where the
// player fits.
TEST_F(TheFirstHour, RunsTheGuideTrailOnlyWhereTheBodyFits) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    FirstDay(player).PlayThrough(7);
    const Ref<SceneObject> trail = MapStuffSceneInstance::Instance()->markerAgent->Object();
    for (const auto& [from, facing] :
         std::vector<std::pair<const char*, const char*>>{{"Cart Front", "Pot Spot"},
                                                          {"Cart Front", "Newspaper Spot"},
                                                          {"Back Room Door Spot", "Pot Spot"},
                                                          {"PC Spot", "Back Room Door Spot"}}) {
        driver.WalkTo(from, 0.8f);
        driver.LookAt(facing);
        driver.Wait(1.9f);  // the trail starts again from the player every 1.8 s
        ASSERT_TRUE(trail->IsActive()) << "the trail leads to the delivery spot";
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            const Vec3 at = trail->Position();
            for (const auto& in : Physics::OverlapCapsule(at + kUp * 0.35f, at + kUp * 1.5f, 0.28f, LayerMask::Only(0),
                                                          Triggers::Ignore)) {
                ADD_FAILURE() << "facing the " << facing << ", the trail runs through " << in->Object()->Path()
                              << " at " << at.x << ", " << at.z;
            }
        }
    }
}

// The newspaper's stool stands by a pillar, in the gap that the body would fit through but for it. Walked into from
// every side, jumped onto, or dropped anywhere on it (its edge against the pillar too), it never holds the body up:
// the feet come down to the floor, and its newspaper is offered only to the look.
TEST_F(TheFirstHour, LetsNoStoolHoldThePlayer) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const Ref<SceneObject> body = FindPlayerBody();
    const Vec3 stool = Scenes::FindObject("Newspaper Stool")->Position();
    const auto expectLetGo = [&](const std::string& how) {
        driver.WaitAtMost(1, [&] { return body->Position().y - 0.9f < 0.05f; });
        const float feet = body->Position().y - 0.9f;
        EXPECT_LT(feet, 0.05f) << how << ": the feet are held " << feet << " m above the floor at "
                               << body->Position().x - stool.x << ", " << body->Position().z - stool.z;
        driver.LookAt(body->Position() + Vec3(0, 10, 0));  // away from the newspaper
        EXPECT_FALSE(driver.SeesText("Read the newspaper")) << how;
    };
    for (int side = 0; side < 8; ++side) {
        const Vec3 toward{std::sin(Radians(side * 45.f)), 0, std::cos(Radians(side * 45.f))};
        for (const char* how : {"walked", "jumped", "sprinted and jumped"}) {
            PlacePlayer(stool - toward * 1.2f + kUp * 0.1f, {0, Yaw(toward), 0}, true);
            driver.WaitUntil(
                "the player stands", [] { return Player::Instance()->controller->grounded; }, 1);
            driver.sprint = how[0] == 's';
            if (how[0] == 'w') {
                driver.Walk({0, 1}, 1.5f);
            } else {
                driver.Walk({0, 1}, 0.15f);
                driver.Press("Jump");
                driver.Walk({0, 1}, 0.5f);
            }
            driver.sprint = false;
            expectLetGo(fmt::format("{} into from {} degrees", how, side * 45));
        }
    }
    for (float x = -0.6f; x < 0.65f; x += 0.15f) {
        for (float z = -0.6f; z < 0.65f; z += 0.15f) {
            PlacePlayer(stool + Vec3(x, 1.6f, z), {0, 0, 0}, false);
            expectLetGo(fmt::format("dropped at {:.2f}, {:.2f}", x, z));
        }
    }
}

// The radio stands on a shelf in the stall's corner. Run into that corner, the body stands under it, and the radio is
// offered only while the look rests on it.
TEST_F(TheFirstHour, OffersTheRadioOnTheShelfOnlyToTheLook) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.sprint = true;
    PlacePlayer({-3.2f, 0.1f, 10.9f}, {0, 315, 0}, true);
    driver.Walk({0, 1}, 2.5f);
    driver.sprint = false;
    const Vec3 body = FindPlayerBody()->Position();
    const Ref<SceneObject> radio = Scenes::FindObject("Radio");
    ASSERT_LT(FlatDistance(body, radio->Position()), 0.8f) << "the run ends under the shelf";
    for (const float yaw : {0.f, 90.f, 180.f}) {
        PlacePlayer(body, {0, yaw, 0}, false);
        driver.WaitForStillTexts();  // the prompt follows the look
        EXPECT_FALSE(driver.SeesText("radio")) << "looking away, at " << yaw << " degrees";
    }
    driver.WalkTo(radio->Position() + radio->Forward() * 1.2f, 0.3f);
    driver.LookAt(radio);
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return driver.SeesText("Switch the radio off"); }));
    driver.Press("Interact");
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return driver.SeesText("Switch the radio on"); })) << "and it still works";
}

// Followed as a stranger follows it, at a walk and at a run, the trail from the cart leads past the stool and the pot
// to the delivery spot without a jump, and nothing on the way holds the body or offers what is not looked at.
TEST_F(TheFirstHour, TakesAPlayerWhoFollowsTheTrailToTheDeliverySpot) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    FirstDay(player).PlayThrough(7);
    const Ref<SceneObject> trail = MapStuffSceneInstance::Instance()->markerAgent->Object();
    const Ref<SceneObject> body = FindPlayerBody();
    const Vec3 spot = Scenes::FindObject("Delivery Spot")->Position();
    for (const bool run : {false, true}) {
        driver.WalkTo("Cart Front", 0.8f);
        driver.Wait(1.9f);  // the trail starts again from the player
        driver.sprint = run;
        for (int leg = 0; leg < 40 && FlatDistance(body->Position(), spot) > 1.5f; ++leg) {
            ASSERT_TRUE(trail->IsActive());
            driver.WalkTo(trail->Position(), 0.6f, 5);
            EXPECT_LT(body->Position().y - 0.9f, 0.05f) << "held above the floor on the way";
            EXPECT_FALSE(driver.SeesText("Read the newspaper"));
        }
        driver.sprint = false;
        EXPECT_LT(FlatDistance(body->Position(), spot), 1.5f) << (run ? "at a run" : "at a walk");
    }
}

// A stranger who does not follow the trail but makes straight for the marker, as its metres shrink, and steps aside
// when something is in the way, gets out of every corner of the stall's front to the delivery spot: no prop leaves a
// pocket by a pillar or a wall that forward and sideways cannot leave.
TEST_F(TheFirstHour, LetsAPlayerWhoMakesStraightForTheMarkerOutOfTheStallsFront) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    FirstDay(player).PlayThrough(7);
    PlayerMovement& body = *Player::Instance()->controller;
    const Vec3 spot = Scenes::FindObject("Delivery Spot")->Position();
    const Vec3 marker = MapStuffSceneInstance::Instance()->onScreenIndicatorTarget->Object()->Position();
    EXPECT_LT(FlatDistance(marker, spot), 1.5f);
    for (float x = -5.6f; x <= -4.4f; x += 0.4f) {
        for (float z = 5.6f; z <= 7.2f; z += 0.4f) {
            const Vec3 start{x, 0.9f, z};
            if (!Physics::OverlapCapsule(start - kUp * 0.5f, start + kUp * 0.5f, 0.3f, LayerMask::Only(0),
                                         Triggers::Ignore)
                     .empty())
                continue;
            // The way that the trail takes from here runs where the body fits, but for the few centimetres by which the
            // walkable surface rounds a corner that the body then slides round.
            const NavPath way = Navigation::FindPath(start, spot);
            for (std::size_t i = 1; i < way.corners.size(); ++i) {
                const Vec3 from = way.corners[i - 1], to = way.corners[i];
                for (float along = 0; along < Distance(from, to); along += 0.2f) {
                    const Vec3 at = Lerp(from, to, along / Distance(from, to));
                    for (const auto& in : Physics::OverlapCapsule(at + kUp * 0.35f, at + kUp * 1.5f, 0.25f,
                                                                  LayerMask::Only(0), Triggers::Ignore))
                        ADD_FAILURE() << fmt::format("from {:.1f}, {:.1f} the way runs through {} at {:.2f}, {:.2f}", x,
                                                     z, in->Object()->Path(), at.x, at.z);
                }
            }
            PlacePlayer(start, {0, Yaw(marker - start), 0}, true);
            driver.Wait(0.3f);
            // Forward at the marker; held, a step to one side and then the other, each longer than the last.
            float aside = 0.5f;
            for (int tries = 0; tries < 30 && FlatDistance(body.Position(), spot) > 1.5f; ++tries) {
                driver.LookAt(body.Position() + kUp * body.midPos + Normalized(Flat(marker - body.Position())) * 20.f);
                const Vec3 before = body.Position();
                driver.Walk({0, 1}, 0.6f);
                if (FlatDistance(before, body.Position()) > 0.2f) continue;
                driver.Walk({tries % 2 == 0 ? -1.f : 1.f, 0}, aside);
                aside += 0.4f;
            }
            EXPECT_LT(FlatDistance(body.Position(), spot), 1.5f) << fmt::format(
                "from {:.1f}, {:.1f} the player is held at {:.2f}, {:.2f}", x, z, body.Position().x, body.Position().z);
        }
    }
}

// The gem that a child pays for the ride while the first shift is served comes with a word of where it came from.
TEST_F(TheFirstHour, SaysWhereTheGemOfTheFirstDayCameFrom) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    const auto game = GameManager::Instance();
    size_t noticesWhenPaid = 0;
    game->OnCrystalChange.Add(game, [&](float) { noticesWhenPaid = notices.size(); });
    FirstDay(player).PlayThrough();
    ASSERT_GT(game->GetCurrency(MoneyType::Crystal), 0) << "a child rode the bowl";
    ASSERT_GT(notices.size(), noticesWhenPaid);
    EXPECT_EQ(notices[noticesWhenPaid], "customer-ride-paid");
}

// Each step's marker is where that step is done: the cart once the pack is in hand, the diner once the bowl is.
TEST_F(TheFirstHour, MovesTheMarkerOnToWhereTheThingInHandGoes) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    FirstDay day(player);
    const Ref<OnScreenIndicator> marker = MapStuffSceneInstance::Instance()->onScreenIndicatorTarget;
    const auto markerIsAt = [&](const Vec3 place) {
        return marker->Object()->IsActive() && FlatDistance(marker->Position(), place) < 0.8f;
    };
    day.PlayThrough(8);
    EXPECT_THAT(notices, testing::Contains("first-day-stock-money")) << "the money for the stock says whose it is";
    EXPECT_TRUE(markerIsAt(Scenes::FindObject("Delivery Spot")->Position()));
    driver.LookAt(Scenes::FindAll<DeliveryCrate>().front()->Object());
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return driver.SeesText("Open: Pack of Meatballs"); }))
        << "the crate's prompt says what it does";
    player.Unpack("stock-pundo");
    EXPECT_TRUE(markerIsAt(Scenes::FindObject("Cart Spot")->Position())) << "the pack goes into the cart";
    driver.Use("Cart Front");
    player.ReadTips();

    day.PlayThrough(14);
    Ref<MangkukPundo> bowl;
    for (const auto& each : Scenes::FindAll<MangkukPundo>()) {
        if (each->OrderingCustomer) bowl = each;
    }
    ASSERT_TRUE(bowl);
    EXPECT_TRUE(markerIsAt(bowl->Position())) << "the bowl waits on the serving table";
    const Ref<CustomerPundo> diner = bowl->OrderingCustomer;
    const Ref<SceneObject> ready = Scenes::FindObject("Serving Table/Ready Sign");
    ASSERT_TRUE(ready) << "the table says from afar that a bowl waits on it";
    player.PickUp(bowl);
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return !ready->IsActive(); })) << "and no more once it is taken";
    EXPECT_TRUE(markerIsAt(diner->Position())) << "the bowl goes to its diner";
    driver.Use(diner);
    day.PlayThrough(15);
}

// The marker of a thing to fetch stays on it when the player's walk knocks it aside.
TEST_F(TheFirstHour, KeepsTheMarkerOnTheCylinderWhenItIsKnockedAside) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    FirstDay(player).PlayThrough(4);
    const Ref<OnScreenIndicator> marker = MapStuffSceneInstance::Instance()->onScreenIndicatorTarget;
    const Ref<SceneObject> cylinder = Scenes::FindObject("First Cylinder");
    player.driver.WaitUntil("the cylinder is marked", [&] {
        return marker->Object()->IsActive() && FlatDistance(marker->Position(), cylinder->Position()) < 0.1f;
    });
    cylinder->SetPosition(cylinder->Position() + Vec3(1.2f, 0, -0.6f));
    player.driver.WaitAtMost(1, [&] { return FlatDistance(marker->Position(), cylinder->Position()) < 0.1f; });
    EXPECT_LT(FlatDistance(marker->Position(), cylinder->Position()), 0.1f);
    FirstDay(player).PlayThrough(6);
}

// The step asks for the stool in the ring at the table; one put down elsewhere goes there, where the diner will eat.
TEST_F(TheFirstHour, MovesTheFirstStoolIntoTheRingAtTheTable) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    FirstDay day(player);
    day.PlayThrough(3);
    const Vec3 ring = Scenes::FindObject("Stool Ring")->Position();
    player.PutDown(ring + Vec3(-1.6f, 0, 0.8f));
    player.driver.WaitUntil("the step is done", [] { return Quests::Claimed("Story0-4"); });
    const Ref<RestoSeat> stool = Scenes::FindObject("Spare Stool")->Get<RestoSeat>();
    player.ReadTips();
    player.driver.WaitAtMost(
        1, [&] { return FlatDistance(stool->Position(), ring) < 0.05f && stool->Table && stool->IsSeatActive; });
    EXPECT_LT(FlatDistance(stool->Position(), ring), 0.05f);
    EXPECT_TRUE(stool->Table) << "it stands at the table";
    EXPECT_TRUE(stool->IsSeatActive);
}

// A diner who gives up waiting for the bowl is counted, and the day's report says how many did.
TEST_F(TheFirstHour, CountsTheDinersWhoLeftWithoutTheirBowl) {
    StartGame({.day = 2, .prepare = [](OfflineDataManager& save) {
                   save.Part<KitchenSaved>().pundoAssemblingTableData = {
                       .currentPundo = 10, .currentSohun = 10, .currentSayur = 10};
                   save.Part<KitchenSaved>().gasSystemData = {.gasVolume = 20, .currentGasVolume = 20};
               }});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.OpenTheStall();
    driver.WaitUntil(
        "a diner gives up", [] { return Ledger::LeftUnservedToday() > 0; }, 400);
    const int gaveUp = Ledger::LeftUnservedToday();
    driver.Use("Report Table");
    driver.WaitUntil("the report has opened", IsScreenSettled);
    EXPECT_TRUE(driver.SeesText(fmt::format("{} left without their bowl", gaveUp)));
    driver.Screenshot("report-left-unserved");
}

// Keys alone: a tip is turned with the arrows and closed with the key that turned it once every page is read, an
// answer is chosen with its number, and the key that opens the warnings closes them.
TEST_F(TheFirstHour, DrivesTheTipsTheAnswersAndTheWarningsByKeys) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    FirstDay day(player);
    day.PlayThrough(1);
    ASSERT_TRUE(TalkToBibiUntilSheAsks(driver)) << "she asks";
    EXPECT_EQ(ShownKey(Scenes::FindObject("Dialogue Box/Window/Answers/Answer1")), R"(<sprite="key:2">)")
        << "an answer names its number key";
    driver.Press("Dialogue2Select");
    EXPECT_TRUE(driver.WaitAtMost(1, [] { return !Scenes::FindObject("Dialogue Box/Window/Answers"); }))
        << "the second answer is taken";
    player.Listen();
    day.PlayThrough(3);

    player.PutDown(Scenes::FindObject("Stool Ring")->Position());
    const Ref<SceneObject> tip = UIUtilityManager::Instance()->popUpWindow->Object();
    driver.WaitUntil("a tip of pages has opened", [&] { return IsSettled(tip); });
    const Ref<SceneObject> ok = tip->FindChild("Window/Buttons/Yes");
    const Ref<SceneObject> next = tip->FindDescendant("Next");
    EXPECT_EQ(ShownKey(next), R"(<sprite="key:E">)") << "the arrow names the key that turns the page";
    for (int page = 0; !ok->IsActive() && page < 8; ++page) {
        const int shown = TipPageShown(tip);
        driver.Press("NavigateRight");
        driver.WaitAtMost(1, [&] { return ok->IsActive() || TipPageShown(tip) != shown; });
    }
    ASSERT_TRUE(ok->IsActive()) << "every page has been read";
    EXPECT_EQ(ShownKey(next), "") << "the key then presses OK, and OK names it";
    EXPECT_EQ(ShownKey(ok), R"(<sprite="key:E">)");
    driver.Press("NextTab");
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return !tip->IsActive(); })) << "the page key closes the last page";

    driver.Press("Warnings");
    driver.WaitUntil("the warnings have opened", IsScreenSettled);
    const auto closed = ScreenClosed();
    driver.Press("Warnings");
    driver.WaitUntil("the warnings have closed", closed);
}

// Enter on the keyboard and the pad's button alike turn a tip's pages while some are unread, and then press OK; the
// tip never leads back to its first page.
class TheFirstHourByKeysAndPad : public GameTest, public testing::WithParamInterface<Scheme> {};

TEST_P(TheFirstHourByKeysAndPad, TurnsAndClosesATip) {
    {
        StartGame({.tutorial = true});
        Stallkeeper player(*this, GetParam());
        Driver& driver = player.driver;
        FirstDay(player).PlayThrough(3);
        player.PutDown(Scenes::FindObject("Stool Ring")->Position());
        const Ref<SceneObject> tip = UIUtilityManager::Instance()->popUpWindow->Object();
        driver.WaitUntil("a tip of pages has opened", [&] { return IsSettled(tip); });
        std::vector<int> pages{TipPageShown(tip)};
        for (int press = 0; tip->IsActive() && press < 8; ++press) {
            driver.Press("Submit");
            driver.WaitAtMost(1, [&] { return !tip->IsActive() || TipPageShown(tip) != pages.back(); });
            if (tip->IsActive()) pages.push_back(TipPageShown(tip));
        }
        EXPECT_FALSE(tip->IsActive()) << "the press after the last page closes the tip";
        std::vector<int> inOrder(std::max<size_t>(pages.size(), 2));
        std::iota(inOrder.begin(), inOrder.end(), 0);
        EXPECT_EQ(pages, inOrder) << "one page a press, from the first to the last of more than one";
    }
}

// The key or the pad's button that opens a panel from the HUD closes it again, back to the game. On the pad the tool
// wheel and the bag keep their d-pad buttons for moving about in them, and the tips are reached through the phone.
TEST_P(TheFirstHourByKeysAndPad, ClosesEachPanelByTheKeyThatOpenedIt) {
    StartGame({.day = 2});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    const bool pad = GetParam() == Scheme::Gamepad;
    std::vector<const char*> actions{"Quest Journal", "Tablet", "Warnings", "Menu"};
    if (!pad) actions.insert(actions.end(), {"Tool Wheel", "Inventory", "Tutorial Collection", "Exclusive Store"});
    const auto open = [] {
        return GameUIScreensManager::Instance()->IsScreenOpen() || PlayerScript::Instance()->IsPhoneOpen();
    };
    // The phone is up once its own button shows; a screen, once it has come to rest.
    const auto atRest = [] {
        return PlayerScript::Instance()->IsPhoneOpen() ? Stallkeeper::PhonePart("Put Away")->IsActive()
                                                       : IsScreenSettled();
    };
    for (const char* action : actions) {
        driver.Press(action);
        EXPECT_TRUE(driver.WaitAtMost(2, atRest)) << action << " opens a panel";
        // A screen is gone once its closing has hidden it.
        const bool phone = PlayerScript::Instance()->IsPhoneOpen();
        const auto screenClosed = ScreenClosed();
        const auto closed = [&] { return !open() && HasTheHandsBack() && (phone || screenClosed()); };
        driver.Press(action);
        EXPECT_TRUE(driver.WaitAtMost(2, closed)) << action << " closes it";
        for (int tries = 0; open() && tries < 3; ++tries) {
            driver.Press("CloseMenu");
            driver.WaitAtMost(1, closed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, TheFirstHourByKeysAndPad, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

// The HUD's hint and star buttons have no pad button: by the pad alone the tips and the store are reached from the
// pause panel, and closing each goes back to it.
TEST_F(TheFirstHour, ReachesTheTipsAndTheStoreFromThePausePanelByThePad) {
    StartGame({.day = 2});
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    const auto screens = GameUIScreensManager::Instance();
    for (const auto& [button, screen] : std::vector<std::pair<const char*, const char*>>{
             {"Open Exclusive Store", "exclusiveStoreScreen"}, {"Open Tutorials", "tutorialCollectionScreen"}}) {
        driver.Press("Menu");
        driver.WaitUntil("the pause panel has opened", IsScreenSettled);
        driver.Tap(fmt::format("Pause Panel/Window/Body/{}", button));
        EXPECT_TRUE(driver.WaitAtMost(2, [&] { return screens->IsCurrent(screen) && IsScreenSettled(); })) << button;
        driver.Press("CloseMenu");
        EXPECT_TRUE(driver.WaitAtMost(2, [&] { return screens->IsCurrent("pausePanel") && IsScreenSettled(); }))
            << "back from " << screen;
        EXPECT_TRUE(driver.WaitAtMost(1, [&] { return Ui::Focused() && Ui::Focused()->Object()->Name() == button; }))
            << "the focus is back on the button that opened " << screen << ", not on "
            << (Ui::Focused() ? Ui::Focused()->Object()->Path() : "nothing");
        const auto closed = ScreenClosed();
        driver.Press("CloseMenu");
        EXPECT_TRUE(driver.WaitAtMost(2, closed)) << "closed after " << screen;
    }
}

// As a screen over the pause panel fades out, the pad's focus is already back on the panel's button that opened it:
// the A pressed at once after B presses that button again, and not one of the screen that is going.
TEST_F(TheFirstHour, PressesThePausePanelsButtonWithTheAPressedAtOnceAfterBackingOut) {
    StartGame({.day = 2});
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    const auto screens = GameUIScreensManager::Instance();
    const auto settled = [&](const char* screen) { return screens->IsCurrent(screen) && IsScreenSettled(); };
    player.OpenPausePanel();
    for (const auto& [button, screen] :
         std::vector<std::pair<const char*, const char*>>{{"Open Settings", "settingsScreen"},
                                                          {"Open Tutorials", "tutorialCollectionScreen"},
                                                          {"Open Exclusive Store", "exclusiveStoreScreen"}}) {
        driver.Tap(fmt::format("Pause Panel/Window/Body/{}", button));
        driver.WaitUntil("the screen has opened", [&] { return settled(screen); });
        driver.Press("CloseMenu");
        ASSERT_TRUE(screens->IsCurrent("pausePanel")) << "back from " << screen;
        EXPECT_TRUE(Ui::Focused() && Ui::Focused()->Object()->Name() == button)
            << "as the pause panel is current again after " << screen << ", the focus is on "
            << (Ui::Focused() ? Ui::Focused()->Object()->Path() : "nothing");
        driver.PressControl(GamepadButton::South);
        EXPECT_TRUE(driver.WaitAtMost(2, [&] { return settled(screen); })) << "A at once opens " << screen << " again";
        driver.Press("CloseMenu");
        driver.WaitUntil("back on the pause panel", [&] { return settled("pausePanel"); });
    }
}

// While the first day is taught the store stays shut, and the pause panel's button for it says so beside the panel,
// in every language, without covering its title or leaving the screen.
TEST_F(TheFirstHour, SaysBesideThePausePanelWhyTheStoreIsShutOnTheFirstDay) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    driver.Press("Menu");
    driver.WaitUntil("the pause panel has opened", IsScreenSettled);
    const Ref<Rect> banner = Scenes::FindObject("Top Banner")->Get<Rect>();
    const Area window = Scenes::FindObject("Pause Panel/Window")->Get<Rect>()->ScreenArea();
    const Area screen = banner->Object()->Parent()->Get<Rect>()->ScreenArea();
    InEveryLanguage([&](Language, const std::string& suffix) {
        driver.Tap("Pause Panel/Window/Body/Open Exclusive Store");
        driver.WaitUntil("the notice is down", [&] { return banner->Offset().y <= -39.5f && IsScreenSettled(); });
        driver.WaitForStillTexts();
        const Area notice = banner->ScreenArea();
        EXPECT_TRUE(notice.Intersection(window).IsEmpty()) << "the notice lies beside the panel in " << suffix;
        EXPECT_TRUE(screen.Contains(notice)) << suffix;
        driver.Screenshot("pause-notice-" + suffix);
        driver.ExpectNoTextCutOff("pause-notice-" + suffix);
        PopupTextManager::Existing()->topPopup->ClearAllPopup();
    });
    EXPECT_THAT(notices, testing::Contains("finish-tutorial-first"));
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsCurrent("pausePanel"));

    // A screen that leaves no room beside its window has the notice over its middle, as ever.
    driver.Tap("Pause Panel/Window/Body/Open Tutorials");
    driver.WaitUntil("the tutorials have opened", [&] { return IsScreenSettled(); });
    ASSERT_TRUE(GameUIScreensManager::Instance()->IsCurrent("tutorialCollectionScreen"));
    Refuse("finish-tutorial-first", {.bypassStopNotify = true});
    driver.WaitUntil("the notice is down over the tutorials", [&] { return banner->Offset().y <= -39.5f; });
    EXPECT_NEAR(banner->ScreenArea().Center().x, screen.Center().x, 1);
    driver.Screenshot("tutorials-notice");
}

// In a window of another shape the notice still comes down on the screen and clear of the pause panel: beside it where
// there is room, over the middle where the panel leaves room above it.
TEST_F(TheFirstHour, PutsTheNoticeOverThePausePanelOnTheScreenInEveryWindowSize) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    driver.Press("Menu");
    driver.WaitUntil("the pause panel has opened", IsScreenSettled);
    const Ref<Rect> banner = Scenes::FindObject("Top Banner")->Get<Rect>();
    const Vec2 before = World<Input>().ScreenSize();
    for (const Vec2 size : {Vec2(640, 480), Vec2(800, 600), Vec2(1024, 768), Vec2(1280, 1024), Vec2(1366, 768),
                            Vec2(1920, 1080), Vec2(2560, 1080)}) {
        World<Input>().SetScreenSize(size);
        Step(2);
        driver.Tap("Pause Panel/Window/Body/Open Exclusive Store");
        driver.WaitUntil("the notice is down", [&] { return banner->Offset().y <= -39.5f && IsScreenSettled(); });
        const Area window = Scenes::FindObject("Pause Panel/Window")->Get<Rect>()->ScreenArea();
        const Area notice = banner->ScreenArea();
        const std::string name = fmt::format("{}x{}", size.x, size.y);
        EXPECT_TRUE((Area{{}, size}.Contains(notice))) << name;
        EXPECT_TRUE(notice.Intersection(window).IsEmpty()) << "over the pause panel in " << name;
        PopupTextManager::Existing()->topPopup->ClearAllPopup();
    }
    World<Input>().SetScreenSize(before);
}

// By the pad, the focus is on the first of Bibi's answers as soon as she asks, not on the whole window; the d-pad
// moves it to the next and the pad's button takes that one.
TEST_F(TheFirstHour, ShowsThePadsFocusOnTheAnswers) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    FirstDay(player).PlayThrough(1);
    ASSERT_TRUE(TalkToBibiUntilSheAsks(driver)) << "she asks";
    driver.WaitAtMost(1, [&] { return FocusedName() == "Answer0"; });
    EXPECT_EQ(FocusedName(), "Answer0");
    EXPECT_EQ(ShownKey(Scenes::FindObject("Dialogue Box/Window/Answers/Answer0")), "") << "the pad has no number keys";
    driver.Press("FoldingDown");
    driver.WaitAtMost(1, [&] { return FocusedName() == "Answer1"; });
    EXPECT_EQ(FocusedName(), "Answer1");
    driver.Press("Submit");
    EXPECT_TRUE(driver.WaitAtMost(1, [] { return !Scenes::FindObject("Dialogue Box/Window/Answers"); }))
        << "the answer is taken";
}

// By the keyboard without the number keys: neither E nor Enter takes an answer that nothing highlights, so that
// hurrying through her lines answers nothing unread; the arrows highlight the first answer and then move on, and Enter
// takes the highlighted one, which the player is then heard to say.
TEST_F(TheFirstHour, TakesTheAnswerThatTheArrowsHighlightByEnter) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    FirstDay(player).PlayThrough(1);
    ASSERT_TRUE(TalkToBibiUntilSheAsks(driver)) << "she asks";
    const auto answersShown = [] { return Scenes::FindObject("Dialogue Box/Window/Answers") != nullptr; };
    for (const std::string_view action : {"Interact", "NextDialogue"}) {
        driver.Press(action);
        driver.Wait(0.2f);
        EXPECT_TRUE(answersShown()) << action << " takes no answer while none is highlighted";
    }
    EXPECT_EQ(FocusedName(), "nothing");

    driver.PressControl(Key::Down);
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return FocusedName() == "Answer0"; }))
        << "the first arrow highlights the first";
    driver.PressControl(Key::Down);
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return FocusedName() == "Answer1"; }))
        << "the next moves on, now on " << FocusedName();
    const std::string said = Scenes::FindObject("Dialogue Box/Window/Answers/Answer1/Label")->Get<Text>()->GetText();
    driver.PressControl(Key::Enter);
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return !answersShown(); })) << "Enter takes the highlighted answer";
    driver.WaitForText(said, 2);
}

// Looking at Bibi while she has nothing to say looks at her, not at the palm that stands behind her.
TEST_F(TheFirstHour, StopsTheLookAtBibiBeforeThePalmBehindHer) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    FirstDay(player).PlayThrough(2);  // she waits by the palm, with nothing to say
    const Ref<SceneObject> bibi = Scenes::FindObject("Bibi");
    const Ref<SceneObject> palm = Scenes::FindObject("PottedPalm");
    driver.WaitUntil(
        "she has walked there", [&] { return FlatDistance(bibi->Position(), palm->Position()) < 1.2f; }, 30);
    driver.Wait(1);
    const Vec3 between = palm->Position() - bibi->Position();
    driver.WalkTo(bibi->Position() - Normalized(Flat(between)) * 1.3f, 0.4f);
    driver.LookAt(palm->Position() + kUp * 0.5f);
    driver.Wait(0.3f);
    const Ref<Camera> eye = Camera::Main();
    const RayHit looked = Physics::Raycast({eye->Position(), eye->Object()->Forward()}, 4);
    EXPECT_TRUE(looked && looked.object->IsWithin(*bibi))
        << "the look rests on " << (looked ? looked.object->Path() : "nothing");
    EXPECT_FALSE(driver.SeesText("Potted")) << "and names nothing behind her";
}

}  // namespace
}  // namespace pundo
