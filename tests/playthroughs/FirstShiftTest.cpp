#include "engine/core/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/quests/Quests.h"
#include "game/quests/map/QuestMarkableScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "support/game/GameTest.h"
#include "support/game/play/FirstDay.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using FirstShift = GameTest;

// The point that a step's marker rides on: a story's own first, as the map finds it.
Ref<QuestMarkableScript> Point(QuestMarkableIDEnum id) {
    const Ref<QuestMarkableScript> story = StoryReferenceManager::Existing()->GetMarkablePos(id);
    return story ? story : QuestMarkableListScript::Existing()->GetMarkablePos(id);
}

// Where a step's marker floats.
Vec3 Marked(QuestMarkableIDEnum id) {
    return Point(id)->Position() + Point(id)->onScreenIndicatorOffsetPos;
}

// The money for the first stock comes with the PC's first use, and says where it came from over the PC's screen.
TEST_F(FirstShift, TheStockMoneySaysWhereItCameFrom) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    FirstDay day(player);
    day.PlayThrough(6);
    player.driver.Use("PC Desk/PC");
    player.driver.WaitForText("Auntie Ratna gives you Lp14.000 for your first stock", 3);
    player.driver.Wait(0.5);  // the banner slides in
    player.driver.Screenshot("first-shift-stock-money");
}

// With the cylinder in hand, the marker floats over what takes it: seen over nothing else, gone straight at and looked
// at, it takes the cylinder.
// The step that opens the menu board says already what to press on it, which its window then covers.
TEST_F(FirstShift, TheMarkerOfTheGasAndTheMenuBoardsStepSayWhatToDo) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    FirstDay day(player);
    day.PlayThrough(5);
    const Vec3 marked = Marked(QuestMarkableIDEnum::ch0Q6PlaceGas);
    // Looked at from where the cylinder was, the marker floats over what takes it, with nothing in front.
    player.driver.LookAt(marked);
    player.driver.Screenshot("first-shift-gas-marker");
    const Ref<Camera> eye = Camera::Main();
    const Vec3 under = Point(QuestMarkableIDEnum::ch0Q6PlaceGas)->Position();
    // The first thing met that stands there or can be used: zones that are neither are passed through.
    RayHit looked;
    for (const RayHit& hit :
         Physics::RaycastAll({eye->Position(), under - eye->Position()}, Distance(eye->Position(), under) + 0.1f)) {
        if (!hit.collider->IsTrigger() || hit.object->Layer() == Layers::Index("Interactable")) {
            looked = hit;
            break;
        }
    }
    const auto takes = [&](const char* what) { return looked.object->IsWithin(*Scenes::FindObject(what)); };
    ASSERT_TRUE(looked);
    EXPECT_TRUE(takes("Soup Cart") || takes("Gas Stand")) << "the marker lies on " << looked.object->Path();
    player.driver.CloseIn(marked, 1.5f, 10);
    player.driver.LookAt(marked);
    player.driver.Press("Interact");
    player.driver.WaitUntil(
        "the cylinder is fitted", [] { return Quests::Claimed("Story0-6"); }, 3);
    player.ReadTips();
    player.driver.Walk({0, -1}, 1);  // back into the hall

    day.PlayThrough(9);
    player.ReadTips();
    player.driver.WaitForText("press Match market", 3);
    player.driver.Screenshot("first-shift-menu-board-step");
}

// On the first day two diners sit at the table. Holding the bowl made for one, the marker rides over that one, and the
// prompt says at each whom the bowl is for.
TEST_F(FirstShift, TheMarkerAndThePromptNameTheDinerWhoseBowlIsInHand) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    FirstDay day(player);
    day.PlayThrough(14);
    std::vector<Ref<CustomerPundo>> diners = CustomerSpawner::Existing()->GetSpawnedCustomers<CustomerPundo>();
    ASSERT_EQ(Count(diners), 2);
    Ref<CustomerPundo> own;
    for (const Ref<MangkukPundo>& bowl : Scenes::FindAll<MangkukPundo>())
        if (bowl->OrderingCustomer && bowl->Get<PickablesScript>()) own = bowl->OrderingCustomer;
    ASSERT_TRUE(own) << "the bowl is on the serving table";
    const Ref<CustomerPundo> other = diners.front() == own ? diners.back() : diners.front();
    player.FetchBowl(own);
    player.driver.WaitUntil(
        "the marker has moved",
        [&] { return FlatDistance(Marked(QuestMarkableIDEnum::ch0Q15Customer), own->Position()) < 0.1f; }, 1);
    const Vec3 between = (own->Position() + other->Position()) / 2.0f;
    player.driver.WalkTo(between, 3);
    player.driver.LookAt(between + Vec3{0, 1.2f, 0});
    player.driver.Screenshot("first-shift-marker-over-the-diner");
    const std::string number = fmt::format("{:02}", own->custNum);
    player.driver.WalkTo(other, 1.2f);
    player.driver.LookAt(other);
    player.driver.WaitForText("This bowl is for diner " + number, 2);
    player.driver.Screenshot("first-shift-bowl-for-another-diner");
    player.driver.WalkTo(own, 1.2f);
    player.driver.LookAt(own);
    player.driver.WaitForText("Serve bowl " + number, 2);
    player.driver.Screenshot("first-shift-serve-the-bowl");
}

}  // namespace
}  // namespace pundo
