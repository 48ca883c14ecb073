/*
 * Follows fan-art paintings from the painter's easel into the world and through a restart, and
 * checks where their pictures are shown: on the painting itself, on the collection board and on a
 * mural that changes with the clock. A painting carries its picture as an index in its item
 * properties, and that string is what identifies it once the game has restarted. Pictures arrive
 * some time after they are asked for, so the tests step or wait before they look.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/ui/Image.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/customisation/paintings/PaintingPictureManager.h"
#include "game/customisation/paintings/Paintings.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/rewards/carousel/UIMinigameRewardCanvas.h"
#include "game/save/OfflineDataManager.h"
#include "support/HeardSounds.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The fan-art painter and his paintings, as a player meets them.
class Paintings : public GameTest {
protected:
    static std::vector<Ref<PaintingScript>> Lying() {
        std::vector<Ref<PaintingScript>> found;
        for (const Ref<PaintingScript>& painting : Scenes::FindAll<PaintingScript>()) found.push_back(painting);
        return found;
    }
};

TEST_F(Paintings, ThePainterSellsAPaintingWhosePictureSurvivesARestart) {
    StartGame({.money = 100000});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    // Completion is judged by the count rising by one, so paintings already in the scene do no
    // harm.
    const std::size_t before = Lying().size();
    driver.Use("Fan Art Painter/Easel");
    EXPECT_EQ(Money(), 70000);
    driver.WaitUntil(
        "a painting is done", [&] { return Lying().size() == before + 1; }, 5);
    const Ref<PaintingScript> painting = Lying().back();
    const Vec3 a = Find("Fan Art Painter/Drop A")->Position();
    const Vec3 b = Find("Fan Art Painter/Drop B")->Position();
    // The distances to two points add up to the gap between them only on the straight line joining
    // them; 0.05 allows a little drift. With points 2 apart, a painting 0.1 to the side of the
    // middle gives about 2.01 and passes, while one 0.3 to the side gives about 2.09 and fails.
    EXPECT_LT(Distance(painting->Object()->Position(), a) + Distance(painting->Object()->Position(), b),
              Distance(a, b) + 0.05f)
        << "it appears between the two points";
    driver.WaitUntil("its picture is in", [&] { return painting->HasPicture(); });
    // Read only once the picture is in, and kept as a copy, because the search after the restart
    // goes by this string and not by the old object.
    const std::string picture = painting->GetItemProperties();

    // A painting left lying outside the stall comes back as a delivery, with its picture.
    SaveAndRestart();
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }));
    const auto orders = DeliverySystem::Existing()->Orders();
    const auto order = FindIf(orders, [&](const DeliveryOrderPtr& each) {
        return each->item->itemID.starts_with("fanart-painting") && each->itemProperties == picture;
    });
    EXPECT_TRUE(order) << "picture " << picture;
}

TEST_F(Paintings, ThePainterTurnsAwayAPlayerShortOfMoneyAndTakesNoSecondOrderWhilePainting) {
    // One short of the price of 30000.
    StartGame({.money = 29999});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto easel = Find<TriggerEventBaseClass>("Fan Art Painter/Easel");
    const std::size_t before = Lying().size();
    {
        const HeardSounds heard;
        driver.Use("Fan Art Painter/Easel");
        // Nothing should happen here, so time has to pass before the checks; a late charge or a
        // late painting would otherwise be missed.
        driver.Wait(1.5f);
        EXPECT_EQ(Money(), 29999);
        EXPECT_EQ(Lying().size(), before);
        EXPECT_TRUE(easel->IsEnabled());
        for (const char* sound : {"Paint", "Buy", "Lootbox Common", "Lootbox Rare"}) {
            EXPECT_EQ(heard.Count(sound), 0) << sound;
        }
    }

    // 29999 + 60001 makes 90000, and the order brings it to 60000. That would still pay for two
    // more, so a lack of money cannot be why the easel is disabled.
    Game().AddCurrency(MoneyType::Lp, 60001, false);
    driver.Use("Fan Art Painter/Easel");
    EXPECT_EQ(Money(), 60000);
    EXPECT_FALSE(easel->IsEnabled()) << "busy painting";
    driver.WaitUntil(
        "a painting is done", [&] { return Lying().size() == before + 1; }, 5);
    EXPECT_TRUE(easel->IsEnabled());
    EXPECT_EQ(Money(), 60000);
}

TEST_F(Paintings, AnIndexOutsideTheCollectionShowsNoPictureAndTheBoardShowsThemAll) {
    StartGame();
    const auto painting = Build<PaintingScript>("{template: Items/Art/Basic, at: [-3.5, 1.2, 16.5]}");
    const auto picture = painting->Object()->FindDescendant("Picture")->Get<Image>();
    // A number outside the collection is kept as the index but shows nothing, while text that is
    // not a number becomes 0 and shows the first picture. Going from 3 to 99 also checks that an
    // old picture is cleared, and from -1 to abc that one can come back.
    struct Case {
        const char* properties;
        int index;
        bool shown;
    } cases[] = {{"3", 3, true}, {"99", 99, false}, {"-1", -1, false}, {"abc", 0, true}, {"5", 5, true}};
    for (const Case& each : cases) {
        painting->SetItemProperties(each.properties);
        Step(3);
        EXPECT_EQ(painting->PaintingIdx(), each.index) << each.properties;
        EXPECT_EQ(painting->HasPicture(), each.shown) << each.properties;
        EXPECT_EQ(static_cast<bool>(picture->GetSprite()), each.shown) << each.properties;
    }

    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto board = Find<UIMinigameRewardCanvas>("Collection Board/Pictures");
    driver.WalkTo(Find("Collection Board")->Position() + Vec3(0, 0, -1.8f), 0.4f);
    driver.LookAt("Collection Board");
    driver.WaitUntil("the collection shows", [&] { return board->IsUIShowed(); });
    EXPECT_EQ(board->PlacedCount(), 8);
    driver.WaitUntil("the collection has come in", [&] { return IsSettled(board->Object()); });
    driver.Screenshot("painter-collection");
    // Looking away is what closes the board, and the sprite list is checked only after the board
    // has hidden.
    driver.LookAt("Fan Art Painter/Easel");
    driver.WaitUntil("the collection is put away", [&] { return !board->IsUIShowed(); });
    EXPECT_TRUE(PaintingPictureManager::Instance()->GetListSprite(PaintingTypeEnum::Basic).empty()) << "let go";
}

// The collection is handed to the board as soon as its first basic picture is in, with every picture in by then.
TEST_F(Paintings, TheCollectionIsHandedOverOnceItsFirstPictureIsIn) {
    StartGame();
    const auto manager = PaintingPictureManager::Instance();
    const Sprite first = *manager->GetAssetReference(PaintingTypeEnum::Basic, 0);
    int frame = 0;
    int firstIn = -1;
    int handed = -1;
    std::vector<Sprite> given;
    manager->GetAllSprite([&](const std::vector<Sprite>& all) {
        handed = frame;
        given = all;
    });
    // The counter goes up only after both the step and the check, so a callback run inside Step
    // records the same number as a picture found right after it: in the fourth pass both would be
    // 3. The loop gives up after 120 frames.
    for (; frame < 120 && handed < 0; ++frame) {
        Step();
        if (firstIn < 0 && Contains(manager->GetListSprite(PaintingTypeEnum::Basic), first)) firstIn = frame;
    }
    // Both values start at -1, so without this stop the comparison below would pass even if
    // nothing had loaded.
    ASSERT_GE(firstIn, 0) << "the first picture never came in";
    EXPECT_EQ(handed, firstIn) << "handed over on the frame that it came in";
    EXPECT_EQ(given.size(), manager->GetListSprite(PaintingTypeEnum::Basic).size() +
                                manager->GetListSprite(PaintingTypeEnum::Legendary).size());
    EXPECT_FALSE(manager->IsLoadingAll());
}

// The print shop's mural shows the moon from nightfall and the town again from the next morning, and a game begun at
// night shows the moon at once.
TEST_F(Paintings, TheMuralShowsTheMoonByNightAndTheTownByDay) {
    StartGame({.prepare = [](OfflineDataManager& save) { save.currTime = 21; }});
    const auto mural = Find<Model>("Print Shop Mural");
    const auto shown = [&] { return mural->GetMaterial(0).picture.texture; };
    const auto town = World<Graphics>().Picture("Paintings/Stall");
    const auto moon = World<Graphics>().Picture("Paintings/Moon");
    // Were the two pictures one texture, the checks below could not tell day from night.
    ASSERT_NE(town, moon);
    Step(2);
    EXPECT_EQ(shown(), moon) << "begun at night";
    // The clock is set directly, just past seven here and just past nineteen below, and the steps
    // let the mural react before its texture is read again.
    DayNightManager::Instance()->timeOfDay = 7.05f;
    Step(2);
    EXPECT_EQ(shown(), town) << "the next morning";
    DayNightManager::Instance()->timeOfDay = 19.05f;
    Step(2);
    EXPECT_EQ(shown(), moon) << "nightfall";
}

}  // namespace
}  // namespace pundo
