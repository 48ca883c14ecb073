/*
 * Plays with the hand tools in a running game: choosing, using, upgrading and throwing them, and
 * saving what they change. Most tests take a tool, build or walk up to something it can act on,
 * press the use control through a Driver and wait until the hands are free again. Results are read
 * from the target, the money, the notices or the strokes noted by the fixture. Progress that must
 * last is checked once more after a restart.
 */
#include "engine/physics/Physics.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/minigames/farming/Land.h"
#include "game/minigames/farming/LandManager.h"
#include "game/player/ToolsSaveData.h"
#include "game/player/tools/base/GenericTargets.h"
#include "game/player/tools/baton/Pentungan.h"
#include "game/player/tools/fan/HotItemTargetInteract.h"
#include "game/player/tools/teleporter/TeleporterToolManager.h"
#include "game/player/tools/trash/TrashBagTool.h"
#include "game/player/tools/watering/Wateringcan.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

constexpr const char* kUse = "Main Interact Held Pickable";

class PlayerTools : public PlayerTest {
protected:
    void Start(GameStart start = {}) {
        StartGame(std::move(start));
        StandInTheStreet();
    }

    // One complete use. The wait for the hands matters when uses follow each other, as a press
    // during the swing could be lost. The extra 0.2 s gives the effect time to arrive before the
    // test reads it.
    void Use() {
        Driver(*this).Press(kUse);
        WaitForHands();
        StepSeconds(0.2f);
    }

    // Notes the amount of every stroke that it takes.
    Ref<SceneObject> BuildTarget(const std::string& type, float metres = 2) {
        const auto target =
            BuildAhead("layer: ToolTarget, BoxCollider: {size: 0.8}, ToolInteract: {typeEnum: " + type + "}", metres);
        // Records one entry per stroke, even for an amount of 0, so a test can tell a stroke
        // without strength from no stroke at all.
        target->Get<ToolInteract>()->onInteract.Add(target, [this](int amount) { strokes.push_back(amount); });
        return target;
    }

    static ToolsManager& Tools() { return *ToolsManager::Instance(); }

    std::vector<int> strokes;
};

// Runs the same test once for each control scheme, which GetParam() hands to the player's driver.
class PlayerToolsByDevice : public PlayerTools, public testing::WithParamInterface<Scheme> {};

TEST_P(PlayerToolsByDevice, AToolChosenOnTheWheelActsOnItsTarget) {
    StartGame();
    Stand({11, 0, 4});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    ASSERT_TRUE(player.ChooseTool("Broom")) << "the wheel has no broom";
    driver.LookAt("Stain By The Bin");
    driver.Press(kUse);
    driver.WaitUntil(
        "the stain is gone", [&] { return !Find("Stain By The Bin")->IsActive(); }, 2);

    // Putting the tool away also has to leave the wheel closed, since an open screen would keep
    // the controls from the player.
    player.PutAwayTool();
    EXPECT_FALSE(Held().isHoldingObject());
    EXPECT_FALSE(GameUIScreensManager::Instance()->IsScreenOpen());
}

// The empty prefix keeps the test names short. The printed scheme ends each name, so it has to
// consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, PlayerToolsByDevice,
                         testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad, Scheme::Touch),
                         testing::PrintToStringParamName());

TEST_F(PlayerTools, EachToolStrikesOnlyItsOwnKindOfTargetAndComesToRest) {
    Start();
    // Guards against a tool type that was added to the enum without an entry in the list.
    ASSERT_EQ(Tools().toolsList.size(), EnumValues<ToolTypeEnum>().size());
    const Ref<SceneObject> target = BuildTarget("None");
    const OrderedMap<std::string, int> amounts{{"Pentungan", 10}, {"BaseballBat", 10}, {"Kipas", 10},
                                               {"Wrench", 1},     {"Roller", 1},       {"Gunting", 1},
                                               {"Sendal", 1},     {"Brush", 0},        {"Duster", 0}};
    for (const auto& [name, amount] : amounts) {
        TakeTool(*ParseEnum<ToolTypeEnum>(name));
        // This swing must add nothing. For the Wrench, the target is still of the Kipas kind, so
        // the first use is ignored, and the second, after the kind is changed, gives exactly {1}.
        Use();  // the target is still the last tool's
        target->Get<ToolInteract>()->typeEnum = *ParseEnum<InteractablePickableTypeEnum>(name);
        Use();
        // std::exchange empties the list for the next tool while comparing. The comparison covers
        // the number of strokes too, so a tool that hits twice in one swing fails.
        EXPECT_EQ(std::exchange(strokes, {}), std::vector{amount}) << name;
    }
    // These two act on no such target. What is checked is that neither throwing nor destroying the
    // held item can take a tool from the player.
    for (const ToolTypeEnum tool : {ToolTypeEnum::Deodorant, ToolTypeEnum::ItemScanner}) {
        TakeTool(tool);
        Use();
        Held().ThrowHeldObj();
        Held().DestroyCurrHeldItem();
        EXPECT_EQ(Held().GetCurrHeldItemData(), Tools().GetToolContainer(tool)->GetCurrTool());
    }
}

TEST_F(PlayerTools, AnUpgradeCostsMoneyChangesTheToolAndIsKept) {
    Start({.prepare = [](OfflineDataManager& save) {
        // Two special values from a save: 5 is beyond the tiers of the Kipas and is read as 0, and
        // -1 marks a tool that is still locked, which has to be unlocked before it can be
        // upgraded.
        save.Part<ToolsSaved>().toolsDataList = {{static_cast<int>(ToolTypeEnum::Kipas), 5},
                                                 {static_cast<int>(ToolTypeEnum::Roller), -1}};
    }});
    EXPECT_EQ(Tools().GetToolCurrTier(ToolTypeEnum::Kipas), 0);
    EXPECT_FALSE(Tools().UpgradeTool(ToolTypeEnum::Roller));
    Tools().UnlockTool(ToolTypeEnum::Roller);
    EXPECT_TRUE(Tools().IsToolUnlocked(ToolTypeEnum::Roller));

    TakeTool(ToolTypeEnum::Gunting);
    // Weeds of tier 1 resist the Gunting at tier 0 and give the first of the two notices. The
    // upgrade without money gives the second.
    const Ref<SceneObject> weeds = BuildAhead("template: Tools/Targets/Weeds, tier: 1, BoxCollider: {center: 0}");
    Use();
    EXPECT_TRUE(weeds->IsActive());
    EXPECT_FALSE(Tools().UpgradeTool(ToolTypeEnum::Gunting));
    EXPECT_EQ(notices, (std::vector<std::string>{"popup-tool-level-not-met", "popup-no-money"}));

    Game().AddCurrency(MoneyType::Lp, 1000000);
    EXPECT_TRUE(Tools().UpgradeTool(ToolTypeEnum::Gunting));
    EXPECT_FALSE(Tools().UpgradeTool(ToolTypeEnum::Gunting)) << "the last tier asks for a rank";
    // Of the added million 960000 is left after both attempts, so the refused one must not charge
    // anything.
    EXPECT_EQ(Money(), 960000);
    // The upgrade changes the tool in the hands, so the next use has to wait until they are ready.
    WaitForHands();
    Use();
    EXPECT_FALSE(weeds->IsActive());
    RestartGame();
    EXPECT_EQ(Tools().GetToolCurrTier(ToolTypeEnum::Gunting), 1);
}

TEST_F(PlayerTools, TheTrashBagOverflowsIntoAFullBagAndKeepsItsLevel) {
    Start({.money = 50000, .prepare = [](OfflineDataManager& save) { save.trashBagCurrentThreshold = 9; }});
    TakeTool(ToolTypeEnum::TrashBag);
    // Drops one piece of litter of the given value ahead, picks it up and returns the bag's new
    // level. The doubled braces are fmt's way to write single ones in the definition.
    const auto collect = [this](int value) {
        const auto litter = BuildAhead(fmt::format(
            "template: Tools/Targets/Litter, BoxCollider: {{center: 0}}, TrashBagTargetInteract: {{trashValue: {}}}",
            value));
        Use();
        EXPECT_FALSE(litter->IsActive());
        return TrashBagTool::OfPlayer()->CurrentThreshold();
    };
    // 9 + 1 fills the bag to exactly 10, which does not yet drop a full one. The next piece does:
    // 10 + 3 = 13 leaves a full bag behind and 3 in the new one.
    EXPECT_EQ(collect(1), 10);
    EXPECT_FALSE(Scenes::FindObject("FullTrashBag"));
    EXPECT_EQ(collect(3), 3);
    EXPECT_TRUE(Scenes::FindObject("FullTrashBag"));

    ASSERT_TRUE(Tools().UpgradeTool(ToolTypeEnum::TrashBag));
    SaveAndRestart();
    // Neither the larger bag nor the restart may reset the level or bring back the starting 9.
    EXPECT_EQ(TrashBagTool::OfPlayer()->CurrentThreshold(), 3);
}

TEST_F(PlayerTools, AThrownBatonHitsOnceCannotBePickedUpAndComesBack) {
    Start();
    Driver driver(*this);
    TakeTool(ToolTypeEnum::Pentungan);
    Tools().vrendelPentunganBuff = true;
    BuildTarget("Pentungan", 4);
    const auto baton = Held().Held<Pentungan>();
    // The visible baton is a child that leaves its parent while it flies. Its parent therefore
    // shows whether it has come home.
    const Ref<SceneObject> model = baton->Object()->FindChild("Baton");
    driver.Press("Secondary Interact Held Pickable");
    driver.Press(kUse);
    driver.WaitUntil("it is back", [&] { return !baton->IsThrown(); });
    // A single entry, so the way back does not hit again. With the buff set it is 15, against 10
    // for the plain swing in the table above.
    EXPECT_EQ(strokes, std::vector{15});
    EXPECT_EQ(model->Parent(), baton->Object());

    // Left lying, since another slot is chosen while it is out.
    driver.Press(kUse);
    driver.Wait(0.8f);
    driver.Press("Item 1 Select");
    driver.WaitUntil("the baton lies still", Stallkeeper::LiesStill(model), 3);
    driver.WalkTo(model);
    driver.LookAt(model);
    driver.Press("Pickup");
    // Picking up the lying model must not put it into the hands as an ordinary item. Taking the
    // tool again is what brings it home.
    EXPECT_FALSE(Held().GetCurrHeldItem());
    TakeTool(ToolTypeEnum::Pentungan);
    EXPECT_EQ(model->Parent(), baton->Object());
    EXPECT_FALSE(baton->IsThrown());
}

TEST_F(PlayerTools, ASwingOfTheBatonOpensTheOldJarOnceAndForGood) {
    StartGame();
    Driver driver(*this);
    TakeTool(ToolTypeEnum::Pentungan);
    driver.WalkTo("Old Jar", 1.2f);
    driver.LookAt("Old Jar");
    driver.Press(kUse);
    driver.WaitUntil(
        "the jar breaks", [&] { return !Find("Old Jar")->IsActive(); }, 3);
    WaitForHands();
    EXPECT_EQ(Money(), 10000);

    SaveAndRestart();
    StepSeconds(0.5f);
    // The jar stays broken after loading, so its 10000 cannot be collected a second time.
    EXPECT_FALSE(Find("Old Jar")->IsActive());
    EXPECT_EQ(Money(), 10000);
}

TEST_F(PlayerTools, TheFanCoolsAHotSpotStrokeByStroke) {
    Start();
    TakeTool(ToolTypeEnum::Kipas);
    const auto hot = BuildAhead("template: Tools/Targets/HotSpot")->Get<HotItemTargetInteract>();
    // With the Kipas's 10 a stroke, 25.9 goes to 15.9, then 5.9, and the third stroke uses up the
    // rest. The fourth finds the spot cold and gives the one notice expected below.
    hot->Initialize(25.9f);
    for (const bool staysHot : {true, true, false, false}) {
        Use();
        EXPECT_EQ(hot->IsHeating(), staysHot);
    }
    EXPECT_EQ(notices, std::vector<std::string>{"popup-item-already-cold"});
}

TEST_F(PlayerTools, TheWateringCanPoursOnADryPlotAndNotWhenEmpty) {
    // The save has to unlock the land feature first, so that there is a plot to water.
    StartGame({.rank = 3, .prepare = [](OfflineDataManager& save) {
                   save.Part<ProgressionSaved>().businessFeatureUnlockedList.push_back(
                       {static_cast<int>(BusinessFeatureIDEnum::Land), 0});
               }});
    Driver driver(*this);
    const Ref<Land> plot = LandManager::Existing()->Lands().at(0);
    Stand(plot->Object()->Position() + Vec3(0, 0, -2.4f), 0, 38);
    TakeTool(ToolTypeEnum::WateringCan);
    const auto can = Held().Held<Wateringcan>();
    // The can holds 3, so four uses surely empty it, and the last one is made on an empty can.
    for (int i = 0; i < 4; ++i) can->UseSlot();
    driver.Hold(kUse, 1);
    EXPECT_FALSE(plot->IsWatered()) << "an empty can pours nothing";

    can->RefillWaterCan(5);
    // Refilling stops at the capacity: 5 charges are offered and 3 are kept.
    EXPECT_EQ(can->CurrentCapacity(), 3);
    driver.Hold(kUse, 1);
    WaitForHands();
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return plot->IsWatered(); })) << "the can pours nothing on the plot";
    EXPECT_EQ(can->CurrentCapacity(), 2) << "one charge, though it poured for a second: the plot is watered for today";
}

TEST_F(PlayerTools, TheTeleporterReachesEveryPlaceAndRestsInBetween) {
    Start();
    Driver driver(*this);
    // Listens from here on, so that the refusal sound further down can be counted.
    HeardSounds heard;
    TakeTool(ToolTypeEnum::Teleporter);
    driver.Press(kUse);
    driver.WaitForText("Jetty");
    // The places on the screen itself, rather than on a signpost that may stand in view behind it.
    std::vector<std::string> places;
    for (const Ref<Text>& name : Find("Teleporter Screen/Window/Body/Places")->GetAllInChildren<Text>())
        places.push_back(name->GetText());
    EXPECT_THAT(places, testing::IsSupersetOf(
                            {"Soup stall", "Jetty", "Gym", "Farm", "Casino", "Basketball court", "Night market"}));
    // Both rows of places fit the window, above its button.
    const Area go = Find<Rect>("Teleporter Screen/Window/Body/Go")->ScreenArea();
    const Area window = Find<Rect>("Teleporter Screen/Window")->ScreenArea();
    for (const Ref<SceneObject>& place : Find("Teleporter Screen/Window/Body/Places")->Children()) {
        if (!place->IsActive()) continue;
        const Area card = place->Get<Rect>()->ScreenArea();
        EXPECT_TRUE(card.Intersection(go).IsEmpty()) << place->Name() << " lies under the button";
        EXPECT_TRUE(window.Contains(card)) << place->Name() << " sticks out of the window";
    }
    driver.TapText("Jetty");
    driver.Tap("Teleporter Screen/Window/Body/Go");
    // Place, hands and the end of the fade must hold at the same moment, since the player arrives
    // while the screen is still dark.
    EXPECT_TRUE(driver.WaitAtMost(2, [&] {
        return FlatDistance(Hub().Body()->Position(), Find("Teleporter Places/jetty")->Position()) < 0.1f &&
               HasTheHandsBack() && IsFadeOver();
    })) << "the player is not at the jetty, with the hands back";
    // A second use during the rest must be refused, with one sound and a visible countdown.
    driver.Press(kUse);
    EXPECT_EQ(heard.Count("Teleporter Not Ready"), 1);
    EXPECT_EQ(Find("Countdown")->IsActive(), true);

    // Nothing that has been built since stands on a landing point, offered or kept for later, nor just in front of the
    // eyes that arrive there, such as a street lamp.
    for (const Ref<SceneObject>& point : Find("Teleporter Places")->Children()) {
        Stand(point->Position());
        StepSeconds(0.3f);
        // The body's position lies 0.9 above its feet. If something stood on the point, the body
        // would be pushed aside or up by more than the 0.2 allowed.
        EXPECT_LT(Distance(Hub().Body()->Position(), point->Position() + kUp * 0.9f), 0.2f) << point->Name();
        // Looks from eye height, 1.6 above the point, 2.5 ahead. Triggers are ignored because they
        // do not block the view.
        const RayHit ahead = Physics::Raycast({point->Position() + kUp * 1.6f, point->Forward()}, 2.5f,
                                              Physics::kDefaultLayers, Triggers::Ignore);
        EXPECT_FALSE(ahead) << point->Name() << " looks at " << (ahead ? ahead.object->Path() : "") << " "
                            << (ahead ? ahead.distance : 0) << " m ahead";
    }
    driver.WaitUntil(
        "it has rested", [] { return !TeleporterToolManager::Instance()->IsOnCooldown(); }, 20);
    EXPECT_TRUE(Held().Held<InteractableHeldPickableBaseClass>()->CanInteract());
}

TEST_F(PlayerTools, TheTrialGunFiresAlongTheLookAndAModelOnShowIsInert) {
    // The item and its templates are defined before the game starts. The gun borrows the name of
    // the brush, so it needs no text of its own.
    Define("Items/Trial", "{assets: BuildItem, Gun: {itemNameID: tool-Brush, prefabPath: Trial/Gun}}");
    Define("Templates/Trial", R"(
templates:
  Bullet: {TestBulletGunPickable: {}}
  Gun: {PickablesScript: {itemToPlace: Items/Trial/Gun}, TestGunPickable: {bulletSpawnPoint: ., bulletPrefab: Bullet}}
)");
    Start();
    Give("Gun");
    Use();
    // The bullet is looked up anew at each try and has one second to get past x = 26, which a
    // bullet that stays at the gun would not reach.
    EXPECT_TRUE(WaitUntil([&] { return Find("Bullet")->Position().x > 26; }, 1)) << "the bullet does not fly ahead";

    // The placeholder is replaced by the baton's model within a few frames. The model has to be on
    // layer 0 and without the Pentungan component, so that it can be looked at but not used as a
    // tool.
    const auto stand = Build(
        "{ToolPrefabReplacer: {pos: ., placeholderInScene: ./StandIn, toolType: Pentungan}, children: [{name: "
        "StandIn}]}");
    Step(3);
    EXPECT_FALSE(stand->FindChild("StandIn"));
    EXPECT_EQ(stand->FindDescendant("Baton")->Layer(), 0);
    EXPECT_FALSE(stand->GetInChildren<Pentungan>());
}

}  // namespace
}  // namespace pundo
