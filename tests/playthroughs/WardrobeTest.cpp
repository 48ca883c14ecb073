#include "engine/ui/widgets/Button.h"
#include "game/customers/presentation/NPCSkinManager.h"
#include "game/customisation/skins/PlayerSkinApplier.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/customisation/wardrobe/UiWardrobeGrid.h"
#include "game/customisation/wardrobe/UiWardrobeScreen.h"
#include "game/customisation/wardrobe/WardrobeModelRendererManager.h"
#include "game/framework/DataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using testing::ElementsAre;
using Kind = SkinModelTypeEnum;
using Slot = PlayerSkinItemType;

// The wardrobe in the back room, used as a player does.
class Wardrobe : public GameTest {
protected:
    Ref<UiWardrobeScreen> Screen() const {
        return GameUIScreensManager::Instance()->Screen<UiWardrobeScreen>("uiWardrobe");
    }
    Ref<SceneObject> Cell(std::string_view id) const { return Find("Wardrobe Screen")->FindDescendant(id); }
    Ref<SceneObject> ChangeButton() const { return Find("Wardrobe Change"); }
    static Ref<PlayerSkinApplier> Preview(Kind kind) {
        return WardrobeModelRendererManager::Instance()->GetModelSkinApplier(kind);
    }
    static Ref<PlayerSkinManager> PlayerSkins() { return PlayerSkinManager::Instance(); }
};

TEST_F(Wardrobe, ALockedItemIsTriedOnTheFigureButNeverPutOnNorSaved) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Use("Wardrobe");
    ASSERT_TRUE(Screen()->IsPanelOpen());
    EXPECT_TRUE(Find("Wardrobe Stage/Set")->IsActive());
    EXPECT_FALSE(Find("Wardrobe Locked")->IsActive());
    EXPECT_EQ(Preview(Kind::Player)->Holder(Slot::Torso).skinItemData->itemId, "tee-teal");

    driver.Tap(Cell("cap-red"));
    EXPECT_EQ(Preview(Kind::Player)->Holder(Slot::Head).skinItemData->itemId, "cap-red") << "tried on";
    EXPECT_TRUE(Find("Wardrobe Locked")->IsActive());
    EXPECT_FALSE(ChangeButton()->IsActive());

    driver.Tap(Cell("tunic-lilac"));
    EXPECT_EQ(Preview(Kind::Player)->Holder(Slot::Torso).skinItemData->itemId, "tunic-lilac");
    EXPECT_FALSE(ChangeButton()->IsActive()) << "the locked cap is still in the outfit";
    EXPECT_TRUE(Find("Wardrobe Locked")->IsActive());

    driver.Tap(Cell("hair-ponytail"));
    ASSERT_TRUE(ChangeButton()->IsActive()) << "everything in the outfit is owned";
    driver.Tap(ChangeButton());
    EXPECT_THAT(PlayerSkins()->GetEquippedSkinIds(), ElementsAre("hair-ponytail", "tunic-lilac", "trousers-navy"));
    EXPECT_EQ(Find("Player Model/Clothes")->Get<PlayerSkinApplier>()->Holder(Slot::Torso).skinItemData->itemId,
              "tunic-lilac");

    driver.Tap(Cell("cap-red"));
    driver.Tap("Wardrobe Save");
    EXPECT_FALSE(Screen()->IsPanelOpen());
    EXPECT_FALSE(Find("Wardrobe Stage/Set")->IsActive());
    RestartGame();
    EXPECT_THAT(PlayerSkins()->GetEquippedSkinIds(), ElementsAre("hair-ponytail", "tunic-lilac", "trousers-navy"));
}

TEST_F(Wardrobe, RevertAndClosingWithoutChangeLeaveTheRealOutfitAndTheTabsFollowTheStaff) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.Use("Wardrobe");
    driver.Tap(Cell("costume-festive"));
    EXPECT_EQ(Preview(Kind::Player)->Holder(Slot::CostumeSet).skinItemData->itemId, "costume-festive");
    driver.Tap("Wardrobe Revert");
    EXPECT_EQ(Preview(Kind::Player)->Holder(Slot::Torso).skinItemData->itemId, "tee-teal");
    EXPECT_FALSE(Preview(Kind::Player)->Holder(Slot::CostumeSet).skinItemData);
    EXPECT_FALSE(Find("Wardrobe Locked")->IsActive());
    EXPECT_FALSE(Find("Wardrobe Change")->Get<Button>()->IsInteractable()) << "nothing differs from what is worn";

    const auto cookTab = Find("Wardrobe Cook Tab");
    EXPECT_TRUE(cookTab->Get<UIWardrobeModelTypeTabButton>()->IsLocked()) << "no cook is hired";
    driver.Press("CloseMenu");
    EXPECT_FALSE(Screen()->IsPanelOpen());
    EXPECT_THAT(PlayerSkins()->GetEquippedSkinIds(), ElementsAre("hair-short", "tee-teal", "trousers-navy"));
}

}  // namespace
}  // namespace pundo
