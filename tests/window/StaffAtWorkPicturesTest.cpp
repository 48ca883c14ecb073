/*
 * Puts hired staff into a running game, brings about the moment wanted of each and pictures it
 * from a chosen spot. The tests mostly follow one path: a start with given staff and stock, a wait
 * until a member reaches a state, then the player moved and turned towards it. Two of them also
 * measure on the screen, checking that the drinks tray and the cook's words keep their size or
 * place. Positions are in the scene's own coordinates, so a change to its layout can spoil a view
 * without failing a check.
 */
#include "engine/ui/Rect.h"
#include "game/events/NuisanceSaveData.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/items/storage/GeneralStorageRackManager.h"
#include "game/items/storage/GeneralStorageRackScript.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/orders/ServingTable.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/PlayerScript.h"
#include "game/staff/StaffDialogueCanvas.h"
#include "game/staff/StaffManager.h"
#include "game/staff/StaffSaveData.h"
#include "game/staff/StaffWork.h"
#include "game/staff/kinds/CashierStaff.h"
#include "game/staff/kinds/RestockerStaff.h"
#include "game/staff/kinds/StaffCook.h"
#include "game/staff/kinds/StaffServer.h"
#include "support/driver/Driver.h"
#include "support/game/DiningTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

const std::vector<std::string> kEveryone = {"cashier-staff", "cook-staff",      "pengamen",     "drink-staff",
                                            "server-staff",  "restocker-staff", "cleaner-staff"};

class StaffAtWork : public DiningTest {
protected:
    // The same number of days goes to every member: 5 has them working, and -1 has them on strike.
    void StartWithEveryone(int days) {
        std::vector<StaffSaveData> staff;
        for (const std::string& id : kEveryone)
            staff.push_back({.staffID = id, .isUnlocked = true, .remainingDur = days});
        StartGame(
            {.money = 500000,
             .rank = 5,
             .seats = 3,
             .stock = 3,  // short of full, so that the restocker brings a pack
             .gas = 20,
             .staff = staff,
             .prepare = [](OfflineDataManager& save) {
                 save.Part<NuisancesSaved>().spawnedTrashList = {{{0, 1}}};
                 save.Part<StaffSaved>().staffDrinkInventoryDataList = {{"drink-qamua", 4}, {"drink-teh-susbro", 2}};
             }});
    }
    // In each language, as build/screenshots/<name>-english.png and so on: the HUD and what the staff say are text.
    void View(Driver& driver, const std::string& name, Vec3 from, Vec3 at) {
        // The player is moved before the camera is turned, since the direction to a point depends
        // on where one stands. The point is worked out when View is called, so a member on the
        // move may have left it a little by the time of the picture.
        PlayerScript::Existing()->TeleportPlayer(from, {}, false, true);
        driver.LookAt(at);
        WaitForPicture(driver);
        ScreenshotInEveryLanguage(driver, name);
    }
    static Ref<BusinessStaffBaseClass> Member(const std::string& id) { return StaffManager::Existing()->GetStaff(id); }
};

TEST_F(StaffAtWork, EveryMemberAtWork) {
    StartWithEveryone(5);
    Driver driver(*this);
    // The restocker, once on shift, is sent for a pack on the rack, and pictured with it on its way to the cart.
    const auto restocker = StaffManager::Existing()->GetStaff<RestockerStaff>(StaffTypeEnum::Restocker);
    using Restock = RestockerStaff::StaffRestockStateEnum;
    // The restocker is idle before the rack is loaded, and the rack is loaded before it is asked,
    // so that the errand starts from a known state with a pack there to fetch.
    ASSERT_TRUE(WaitUntil([&] { return restocker->CurrentState() == Restock::Idle; }, 10));
    GeneralStorageRackManager::Existing()->storageRackList.front()->Load({"stock-pundo", ""});
    StaffWork::AskRestocker();
    ASSERT_TRUE(WaitUntil(
        [&] {
            // The state alone would hold anywhere on the way. The camera's spot is about 3.8 from
            // this point on the floor, so being within 3 of it keeps the restocker between roughly
            // 0.8 and 6.8 from the camera.
            return restocker->CurrentState() == Restock::WalkToGerobak &&
                   FlatDistance(restocker->Position(), Vec3(-2.3f, 0, 9.2f)) < 3;
        },
        40));
    View(driver, "staff-work-restocker", {-1.2f, 0, 5.6f}, restocker->Position() + Vec3(0, 1, 0));
    // The diners sit down only after the restocker's picture, so the cook's work, the serving and
    // the payment follow in that order and can be waited for one by one.
    const Diner first = SeatDiner();
    const Diner second = SeatDiner();
    const auto cook = StaffManager::Existing()->GetStaff<StaffCook>(StaffTypeEnum::StaffCook);
    ASSERT_TRUE(WaitUntil([&] { return cook->CurrentState() == StaffCook::StaffState::CookOrder; }, 30));
    View(driver, "staff-work-cook", {-1.2f, 0, 11.5f}, Member("cook-staff")->Position() + Vec3(0, 1.1f, 0));
    View(driver, "staff-work-hall", {3.2f, 0, 13.6f}, Vec3(-2, 1, 8.5f));
    const auto server = StaffManager::Existing()->GetStaff<StaffServer>(StaffTypeEnum::StaffServer);
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() == StaffServer::StaffState::WalkToCustomer; }, 40));
    View(driver, "staff-work-server", {2.5f, 0, 8.2f}, Member("server-staff")->Position() + Vec3(0, 1, 0));
    View(driver, "staff-work-robot", {0.5f, 0, 9.5f}, Member("cleaner-staff")->Position() + Vec3(0, 0.3f, 0));
    const auto cashier = StaffManager::Existing()->GetStaff<CashierStaff>(StaffTypeEnum::Cashier);
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Either diner may be the first to want to pay, so the wait ends with whichever it is.
            return first->CurrentState() == State::WaitForPayment || second->CurrentState() == State::WaitForPayment;
        },
        120));
    ASSERT_TRUE(WaitUntil([&] { return cashier->CurrentState() == StaffRegisterStateEnum::ServingCustomer; }, 30));
    // From beside the one being served, so that neither stands in front of the other.
    const Diner paying = first->CurrentState() == State::WaitForPayment ? first : second;
    const Vec3 till = Member("cashier-staff")->Position();
    // This is the line from till to diner turned a quarter round on the floor. With the diner 2
    // further along z it comes to (-1, 0, 0).
    const Vec3 across = Normalized(Vec3(till.z - paying->Position().z, 0, paying->Position().x - till.x));
    // Of the two sides, the one that leans towards (0, 0, 11) is taken; the camera then stands 2.2
    // out from the midpoint between the two.
    const Vec3 side = Dot(across, Vec3(0, 0, 11) - till) > 0 ? across : -across;
    View(driver, "staff-work-cashier", (till + paying->Position()) * 0.5f + side * 2.2f, till + Vec3(0, 1.1f, 0));
    View(driver, "staff-work-drinks", {-0.5f, 0, 12.6f}, Member("drink-staff")->Position() + Vec3(0, 1.6f, 0));
    View(driver, "staff-work-musician", {-4.5f, 0, 3.0f}, Member("pengamen")->Position() + Vec3(0, 1.1f, 0));
}

TEST_F(StaffAtWork, EveryMemberOnStrike) {
    StartWithEveryone(-1);
    Driver driver(*this);
    StepSeconds(1);
    View(driver, "staff-strike", {0.3f, 0, 1.2f}, Vec3(0.3f, 1.2f, 4.3f));
    // From the stall, which they face with their placards.
    View(driver, "staff-strike-from-the-stall", {2.2f, 0, 7.6f}, Vec3(0.3f, 1.3f, 4.3f));
    View(driver, "staff-strike-close", {-2.3f, 0, 2.6f}, Vec3(-2.3f, 1.3f, 4.3f));
}

// An upgraded server at a diner's table: the diner's bowl is taken off the tray into the hand as it is handed over.
TEST_F(StaffAtWork, TheServerHandsABowlFromItsTray) {
    const std::vector<StaffSaveData> staff = {
        {.staffID = "server-staff", .isUnlocked = true, .remainingDur = 5, .isUpgraded = true}};
    // The server is the only member of staff here, so no cook makes the dishes and the test puts
    // them on the serving table itself.
    StartGame({.money = 500000, .rank = 5, .seats = 3, .staff = staff});
    Driver driver(*this);
    const auto server = StaffManager::Existing()->GetStaff<StaffServer>(StaffTypeEnum::StaffServer);
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() == StaffServer::StaffState::Idle; }, 20));
    const std::vector<Diner> diners = {SeatDiner(), SeatDiner()};
    PundoSystem& kitchen = *PundoSystem::Existing();
    for (const Diner& diner : diners) {
        const std::string dish = diner->CustomerOrder->ItemID();
        // Each bowl is made from the diner's own order and carries that diner's number and ticket,
        // which tie it to the right guest.
        ASSERT_TRUE(kitchen.assemblingSystem->servingTable->ServePundo(Item(dish), BowlProperties(dish, diner->custNum),
                                                                       kitchen.GetOrderTicket(diner), true));
    }
    const Ref<SceneObject> hand = server->Object()->FindDescendant("Hand Bowl");
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() == StaffServer::StaffState::GiveItemToCustomer; }, 30));
    // From beside the two of them, stood where the player would look on.
    const Vec3 guest = diners[0]->Position();
    const Vec3 along = Normalized(Vec3(server->Position().x - guest.x, 0, server->Position().z - guest.z));
    // The player stands 1.6 beyond the server, away from the guest, and 1.4 to the side. If the
    // server is straight along z from the guest, that is 1.6 further on z and 1.4 on x, about 2.1
    // from the server.
    PlayerScript::Existing()->TeleportPlayer(server->Position() + along * 1.6f + Vec3(along.z, 0, -along.x) * 1.4f, {},
                                             false, true);
    driver.LookAt(server->Position() + Vec3(0, 1.1f, 0));
    // The bowl in the hand is a child of this object. The picture is taken as soon as it hangs
    // there, without waiting for the view to rest, because the hand-over is a passing moment.
    ASSERT_TRUE(WaitUntil([&] { return hand->ChildCount() == 1; }, 1));
    driver.Screenshot("staff-work-server-hand-over");
}

// The drinks seller's tray over its head is as wide as its drinks, no larger on the screen up close than from a few
// steps away, and the seller's words above it keep clear of it.
TEST_F(StaffAtWork, TheDrinksTrayStaysSmallUpClose) {
    const std::vector<StaffSaveData> staff = {{.staffID = "drink-staff", .isUnlocked = true, .remainingDur = 5}};
    StartGame({.money = 500000, .rank = 5, .seats = 3, .staff = staff, .prepare = [](OfflineDataManager& save) {
                   save.Part<StaffSaved>().staffDrinkInventoryDataList = {{"drink-qamua", 4}, {"drink-teh-susbro", 2}};
               }});
    Driver driver(*this);
    const Ref<SceneObject> seller = Member("drink-staff")->Object();
    const Ref<Rect> slots = seller->FindDescendant("Slots")->Get<Rect>();
    const Ref<Rect> words = seller->FindDescendant("Balloon")->Get<Rect>();
    // The keys are looked up below by the same float literals as in the loop, so they match
    // exactly. Change both together: a missing key would be added with width 0, and the check on
    // the 1.4 or 6.0 width would then pass without measuring anything.
    std::map<float, float> widths;
    for (const float away : {1.4f, 2.5f, 6.0f}) {
        const Vec3 at = seller->Position();
        PlayerScript::Existing()->TeleportPlayer(at + Vec3(0, 0, -away), {}, false, true);
        driver.LookAt(at + Vec3(0, 1.9f, 0));
        WaitForPicture(driver);
        driver.Screenshot(fmt::format("staff-drinks-tray-{:.1f}m", away));
        widths[away] = slots->ScreenArea().Size().x;
        // A quarter of the 1280 wide window, which is 320.
        EXPECT_LT(widths[away], 1280 / 4) << away << " m away";
        EXPECT_TRUE(words->ScreenArea().Intersection(slots->ScreenArea()).IsEmpty()) << away << " m away";
    }
    // Plain perspective would make the tray about 2.5 / 1.4 = 1.8 times as wide up close, so a
    // limit of 1.2 holds only if its growth is checked. From 6.0 it would shrink to about 2.5 / 6
    // = 0.42, well under the 0.6 allowed below.
    EXPECT_LT(widths[1.4f], widths[2.5f] * 1.2f) << "it keeps its size on the screen up close";
    EXPECT_LT(widths[6.0f], widths[2.5f] * 0.6f) << "and is smaller from afar";
}

// Beside the cart's end, the cook's words over his head would stand under the rank and the money; they slide clear of
// them, and of every other part of the HUD, and stay in the window.
TEST_F(StaffAtWork, TheCooksWordsStayClearOfTheHud) {
    const std::vector<StaffSaveData> staff = {{.staffID = "cook-staff", .isUnlocked = true, .remainingDur = 5}};
    // With no gas and a diner seated, the cook has an order he can't cook, which brings up the
    // words that the test waits for.
    StartGame({.money = 500000, .rank = 5, .seats = 3, .stock = 4, .gas = 0, .staff = staff});
    Driver driver(*this);
    SeatDiner();
    const auto cook = StaffManager::Existing()->GetStaff<StaffCook>(StaffTypeEnum::StaffCook);
    const Ref<SceneObject> bubble = cook->Object()->FindChild("Bubble");
    const auto says = bubble->Get<StaffDialogueCanvas>();
    ASSERT_TRUE(WaitUntil([&] { return says->IsShown() && says->TextID() == "staff-cook-out-of-gas"; }, 20));
    View(driver, "staff-cook-says", {-5.2f, 0, 7.85f}, {-3.15f, 1.3f, 8.02f});

    // Measured before the next View, since the place of the words on the screen depends on where
    // the player stands.
    const Area words = Find<Rect>("Cook/Bubble/Balloon")->ScreenArea();
    EXPECT_TRUE((Area{Vec2(0), Vec2(1280, 720)}.Contains(words)));
    for (const char* part : {"Money Region", "Clock Region", "Rank Region", "Buttons Region", "Minimap Region"}) {
        EXPECT_TRUE(words.Intersection(Find<Rect>(part)->ScreenArea()).IsEmpty()) << part;
    }
    View(driver, "staff-cook-says-afar", {-1.2f, 0, 11.5f}, cook->Position() + Vec3(0, 1.2f, 0));
    // The bubble's place is relative to the cook, so his own position doesn't matter here. It has
    // to return to 2.05 above him once nothing is in its way, or the slide made up close would
    // have stuck.
    EXPECT_NEAR(Distance(bubble->LocalPosition(), Vec3(0, 2.05f, 0)), 0, 0.01f) << "from afar it rests over his head";
}

}  // namespace
}  // namespace pundo
