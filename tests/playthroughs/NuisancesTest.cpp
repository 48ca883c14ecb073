#include "engine/ui/widgets/Slider.h"
#include "game/business_day/BusinessManager.h"
#include "game/events/hygiene/HygieneBar.h"
#include "game/events/litter/EventChanceSpawnStains.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/player/tools/ToolsManager.h"
#include "game/player/tools/trash/TrashBagTool.h"
#include "support/game/DiningTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class Nuisances : public DiningTest {
protected:
    static EventChanceSpawnStains& Stains() { return *BusinessManager::Existing()->spawnStainManager; }
    static EventChanceSpawnTrash& Trash() { return *BusinessManager::Existing()->spawnTrashManager; }
    static float Bar() { return Scenes::FindObject("Hygiene Plate/Bar")->Get<HygieneBar>()->fillBar->Value(); }

    static std::vector<std::string> Lying(const std::vector<Ref<SceneObject>>& pieces) {
        std::vector<std::string> names;
        for (const auto& piece : pieces) {
            if (piece->IsActiveSelf()) names.push_back(piece->Name());
        }
        return names;
    }
};

// Diners who come and go leave stains at the doorway and trash as they pay; the broom and the bag clear them by input,
// and what is left lies where it was after a restart.
TEST_F(Nuisances, DinersLeaveStainsAndTrashThatTheBroomAndTheBagClearAndTheSaveKeeps) {
    StartGame({.seats = 1});
    for (StainContainer& room : Stains().spawnList) room.spawnChance = 100;
    for (TrashContainer& place : Trash().spawnList) place.spawnChance = 100;
    ToolsManager::Instance()->UnlockTool(ToolTypeEnum::TrashBag);
    Stallkeeper player(*this);
    Driver& driver = player.driver;

    const Diner diner = SeatDiner();
    Serve(diner);
    driver.WaitUntil(
        "the diner waits to pay", [&] { return diner->CurrentState() == State::WaitForPayment; }, 60);
    player.EnterCashier();
    player.TakePayment();
    player.LeaveCashier();
    driver.WaitUntil(
        "stains and trash lie about",
        [] { return Stains().GetObjActiveAmount() > 0 && Trash().GetObjActiveAmount() > 0; }, 40);
    player.ReadTips();  // the trash bag's
    driver.WaitUntil(
        "the diner has gone", [&] { return !diner; }, 60);
    const float dirty = Bar();
    EXPECT_GT(dirty, 0);

    ASSERT_TRUE(player.ChooseTool("Broom"));
    EXPECT_TRUE(player.Sweep(Stains().objActiveList.front()));
    driver.Wait(1);
    EXPECT_LT(Bar(), dirty);

    ASSERT_TRUE(player.ChooseTool("Trash Bag"));
    const int trash = Trash().GetObjActiveAmount();
    EXPECT_TRUE(player.Sweep(Trash().objActiveList.front()));
    EXPECT_EQ(Trash().GetObjActiveAmount(), trash - 1);

    const std::vector<std::string> stains = Lying(Stains().spawnList[0].stainObj);
    const std::vector<std::string> litter = Lying(Trash().spawnList[0].trashObj);
    const float bar = Bar();
    BusinessManager::Existing()->SetIsBusinessOpen(false);  // the stall saves while it is closed
    SaveAndRestart();
    driver.Wait(1);
    EXPECT_EQ(Lying(Stains().spawnList[0].stainObj), stains);
    EXPECT_EQ(Lying(Trash().spawnList[0].trashObj), litter);
    EXPECT_NEAR(Bar(), bar, 0.001f);
}

}  // namespace
}  // namespace pundo
