#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/events/kinds/EventLalat.h"
#include "game/events/kinds/EventStockThief.h"
#include "game/events/kinds/HotItemPyromaniacInteract.h"
#include "game/events/kinds/NPCLalat.h"
#include "game/events/kinds/NPCStockThief.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/player/PlayerScript.h"
#include "game/ui/hud/ClearOfHud.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/hud/HudParts.h"
#include "game/ui/hud/MarkersGiveWay.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/driver/Driver.h"
#include "support/game/DiningTest.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// The last rank on a busy day, with several things under way at once: rubbish smoking on the cart, a thief after its
// stock, flies on a diner and every seat taken. What the world shows over each must stay readable, and clear of the
// others and of the HUD where they meet.
class CrowdedWorld : public DiningTest {
protected:
    void StartAtTheLastRank() {
        std::vector<StaffSaveData> staff;
        for (const char* id : {"cashier-staff", "cook-staff", "pengamen", "drink-staff", "server-staff",
                               "restocker-staff", "cleaner-staff"})
            staff.push_back({.staffID = id, .isUnlocked = true, .remainingDur = 5});
        using enum OneTimePopUpTypeEnum;
        StartGame({.money = 500000,
                   .rank = 7,
                   .seats = 8,
                   .stock = 20,
                   .gas = 20,
                   .staff = staff,
                   .tipsRead = {Lalat, PyroLady, ToolKipas, ThiefStock, ToolPentungan}});
    }

    // Pictured in English as build/screenshots/<name>.png: these views are about where panels stand, not their words.
    void View(Driver& driver, const std::string& name, Vec3 from, Vec3 at) {
        PlayerScript::Existing()->TeleportPlayer(from, {}, false, true);
        driver.LookAt(at);
        WaitForPicture(driver);
        driver.Screenshot(name);
        ExpectSignsClearOfTheHudAndOfOneAnother(name);
    }

    // Where it is on the screen; empty while it is off.
    static Area Shown(const char* path) {
        const Ref<SceneObject> object = Scenes::FindObject(path);
        return object && object->IsActive() ? object->Get<Rect>()->ScreenArea() : Area{};
    }

    static void ExpectApart(const char* one, const char* other, const std::string& picture) {
        const Area first = Shown(one);
        const Area second = Shown(other);
        EXPECT_FALSE(first.IsEmpty()) << picture << ": " << one << " is shown";
        EXPECT_FALSE(second.IsEmpty()) << picture << ": " << other << " is shown";
        EXPECT_TRUE(first.Intersection(second).IsEmpty()) << picture << ": " << one << " and " << other << " overlap";
    }
};

// From beside the cart's east end, where the player steps up to it, and from behind it: the stock labels, the bar of
// the smoking rubbish and the hygiene bar each read on their own, while the thief comes for the stock. Up close the
// heat bar keeps the size it has from a couple of steps away, as the labels do. In the dining room the drinks
// seller's words step aside for a notice that comes down over them; then the rubbish catches and the diners flee.
TEST_F(CrowdedWorld, AFireAThiefFliesAndAFullRoom) {
    StartAtTheLastRank();
    Driver driver(*this);
    std::vector<Diner> diners;
    while (Furniture().GetEmptySeat()) diners.push_back(SendForDiner());
    for (const Diner& diner : diners) WaitFor(diner, State::WaitForOrder);
    // The thief sets off; the flies come to a diner whose meal begins.
    const Ref<NPCStockThief> thief = StartEvent(&EventStockThief::CurrentThief);
    EventLalat& flies = StartEvent<EventLalat>();
    for (const Diner& diner : diners) Serve(diner);
    ASSERT_TRUE(WaitUntil([&] { return flies.CurrentLatcher() && flies.CurrentLatcher()->IsLatching(); }, 40));
    const Ref<CustomerPundo> bothered = flies.CurrentLatcher()->TargetCustomer();
    const Vec3 face = bothered->Position() + Vec3(0, 1.1f, 0);
    const Vec3 before = bothered->Object()->Forward() * 1.2f + bothered->Object()->Right() * 1.2f;
    View(driver, "crowded-flies", bothered->Position() + Vec3(before.x, 0, before.z), face);
    // The broth lesson's teacher stands beside the player here: her mark, kept at the size it has from a couple of
    // steps, would lie under the HUD's buttons as a great orange disc.
    const Ref<WorldCanvas> teacher = Scenes::FindObject("Broth Bibi/Sign")->Get<WorldCanvas>();
    ASSERT_TRUE(teacher->Object()->IsActive() && teacher->IsInSightOf(*Camera::Main()));
    EXPECT_EQ(teacher->Opacity(), 0) << "the lesson's mark gives way to the HUD";
    // With the HUD put away, by the player's key for it or while a panel is open, nothing covers the mark: it comes
    // back, and gives way again as the HUD returns.
    const auto hud = GameHud::Existing();
    hud->SetHUD(false, "picture");
    EXPECT_TRUE(WaitUntil([&] { return teacher->Opacity() == 1; }, 2)) << "the mark shows while the HUD is away";
    driver.Screenshot("crowded-flies-without-the-hud");
    hud->SetHUD(true, "picture");
    EXPECT_TRUE(WaitUntil([&] { return teacher->Opacity() == 0; }, 2)) << "the mark gives way as the HUD returns";

    const Vec3 cart = Scenes::FindObject("Soup Cart")->Position();
    ASSERT_TRUE(WaitUntil([&] { return !thief || FlatDistance(thief->Position(), cart) < 3; }, 60));
    // Lit as he comes; it smokes for a while before it burns and drives the diners off.
    const Ref<HotItemPyromaniacInteract> fire = PundoSystem::Existing()->hotItem;
    fire->Initialize();
    const Vec3 labels = Scenes::FindObject("Cart Front")->Position() + Vec3(0, 0.9f, 0);
    View(driver, "crowded-cart-front", {-1.6f, 0, 7.1f}, labels);
    ExpectApart("Stock Labels", "Cart Fire/Heat/Panel", "crowded-cart-front");
    ExpectApart("Gas Stand/Gauge", "Cart Fire/Heat/Panel", "crowded-cart-front");
    EXPECT_LT(Shown("Cart Fire/Heat/Panel").Size().x, Shown("Stock Labels").Size().x)
        << "up close the heat bar is no wider than the labels";
    View(driver, "crowded-cart-behind", {-2.2f, 0, 9.6f},
         Scenes::FindObject("Cart Fire")->Position() + Vec3(0, 0.3f, 0));
    ExpectApart("Stock Labels", "Cart Fire/Heat/Panel", "crowded-cart-behind");
    ExpectApart("Stock Labels", "Hygiene Plate", "crowded-cart-behind");
    ExpectApart("Hygiene Plate", "Warnings Button", "crowded-cart-behind");
    EXPECT_FALSE(fire->IsBurning()) << "pictured while it smokes";
    View(driver, "crowded-dining-room", {0.6f, 0, 7.6f}, Vec3(-1, 1.1f, 12));
    EXPECT_FALSE(driver.SeesText("Make soup")) << "the cart's prompt has gone with the cart out of reach";
    // A notice comes down over the drinks seller's words, which step aside for it.
    Notify("notif-fire-detected!");
    const Ref<Rect> banner = Scenes::FindObject("Top Banner")->Get<Rect>();
    driver.WaitUntil("the notice is down", [&] { return banner->Offset().y <= -39.5f && IsPictureSettled(); });
    driver.Screenshot("crowded-dining-room-notice");
    ExpectApart("Top Banner", "Drinks/Bubble/Balloon", "crowded-dining-room-notice");
    ASSERT_TRUE(WaitUntil([&] { return fire->IsBurning(); }, 30));
    driver.Wait(0.4f);  // a moment into the diners' flight
    View(driver, "crowded-burning-room", {0.6f, 0, 7.6f}, Vec3(-1, 1.1f, 12));
    View(driver, "crowded-burning-seats", {-3.2f, 0, 9.2f}, Vec3(-1, 1.4f, 10.8f));
}

// Up close the cart's labels would lie where the HUD is, the counts over the trays over the money and the gas gauge
// under the buttons: each fades while the HUD covers it, as the signs over people do, and is back once it is clear.
TEST_F(CrowdedWorld, UpCloseTheCartsLabelsGiveWayToTheHud) {
    StartAtTheLastRank();
    Driver driver(*this);
    const Ref<MarkersGiveWay> giving = Scenes::FindAll<MarkersGiveWay>().at(0);
    const auto underTheHud = [&](const WorldCanvas& label) {
        const Area painted = PaintedArea(*label.GetRect());
        return std::ranges::any_of(giving->Hud()->Parts(), [&](const Ref<Rect>& part) {
            const Area hud = PaintedArea(*part);
            return !painted.IsEmpty() && !hud.IsEmpty() && !painted.Intersection(hud).IsEmpty();
        });
    };
    const Vec3 labels = Scenes::FindObject("Stock Labels")->Position();
    const Vec3 gauge = Scenes::FindObject("Gas Stand/Gauge")->Position();
    struct Look {
        const char* name;
        Vec3 from;
        Vec3 at;
    };
    int covered = 0;
    for (const Look& look : {Look{"labels-close", labels + Vec3(-0.5f, -1.62f, -0.9f), labels + Vec3(0.5f, -0.45f, 0)},
                             Look{"labels-closer", labels + Vec3(0.2f, -1.62f, -0.7f), labels + Vec3(0.6f, -0.6f, 0)},
                             Look{"gauge-close", gauge + Vec3(0.9f, -0.9f, -0.6f), gauge + Vec3(-0.7f, -0.5f, 0)}}) {
        const std::string picture = fmt::format("crowded-up-close-{}", look.name);
        PlayerScript::Existing()->TeleportPlayer(look.from, {}, false, true);
        driver.LookAt(look.at);
        WaitForPicture(driver);
        driver.Wait(0.3f);  // the fade
        driver.Screenshot(picture);
        for (const char* path : {"Stock Labels", "Gas Stand/Gauge"}) {
            const Ref<WorldCanvas> label = Scenes::FindObject(path)->Get<WorldCanvas>();
            if (!label->Object()->IsActive() || !label->IsInSightOf(*Camera::Main()) || !underTheHud(*label)) continue;
            ++covered;
            EXPECT_EQ(label->Opacity(), 0) << picture << ": " << path << " lies under the HUD";
        }
        ExpectSignsClearOfTheHudAndOfOneAnother(picture);
    }
    EXPECT_GT(covered, 0) << "no view put a label where the HUD is";
}

}  // namespace
}  // namespace pundo
