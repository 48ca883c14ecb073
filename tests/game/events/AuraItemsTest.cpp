/*
 * Runs the ghost repeller and the radio inside a started stall and checks how each spends, keeps
 * and regains its time. Each test places an item with a known duration, switches it with Execute,
 * which turns a running item off and an idle one on, and then steps the game so that the effect
 * can land. Elapsed time counts up towards the duration, so the time left is the difference
 * between the two. Spirits, diners and a battery are what the items act on, and a Ref that turns
 * false shows that its object is gone.
 */
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/events/aura/PengusirHantu.h"
#include "game/events/aura/RadioAura.h"
#include "game/events/kinds/NPCKuntilanak.h"
#include "game/events/kinds/NPCTuyul.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class AuraItems : public DayTest {
protected:
    void StartStall(bool open = true) { StartGame({.rank = 4, .seats = 2, .open = open}); }

    // The sums in the tests rest on the duration passed here, which replaces the item's own.
    template <class Aura>
    Ref<Aura> Put(std::string_view id, Vec3 at, float duration) {
        const Ref<Aura> aura = Place(id, at)->template Get<Aura>();
        aura->duration = duration;
        Step(2);
        return aura;
    }
    // A spirit standing still, with no event of its own.
    Ref<SceneObject> Spirit(std::string_view kind, Vec3 at) {
        // Doubled braces come out of fmt as single ones, so a Tuyul at (-20, 0, 21) gives
        // "{template: Events/Spirits/Tuyul, at: [-20, 0, 21]}".
        const Ref<SceneObject> spirit =
            Build(fmt::format("{{template: Events/Spirits/{}, at: [{}, {}, {}]}}", kind, at.x, at.y, at.z));
        Step(1);
        return spirit;
    }
    // Fills the hand slot selected at the moment, then gives the hands 0.4 seconds to bring the
    // item up. The result can be null, so check it before use.
    Ref<SceneObject> Hold(std::string_view id) {
        const Ref<PickupPlaceScript> hands = PlayerScript::Existing()->pickupScript;
        InventoryManager::Instance()->AddItemToSlot({.ItemData = Item(id)}, hands->CurrSelectedItemIdx(),
                                                    InventoryTypeEnum::Hand, ItemSourceChangeEnum::System);
        StepSeconds(0.4f);
        return hands->GetCurrHeldItem();
    }
};

// Two spirits at once cost it ten of its sixty seconds; with five left, one more breaks it, with its effect.
TEST_F(AuraItems, EachSpiritCostsTheGhostRepellerItsShareOfTime) {
    StartStall();
    const Vec3 far{-20, 0, 20};
    const Ref<PengusirHantu> repeller = Put<PengusirHantu>("ghost-repeller", far, 60);
    const Ref<SceneObject> kunti = Spirit("Kuntilanak", far + Vec3(1, 0, 0));
    const Ref<SceneObject> tuyul = Spirit("Tuyul", far + Vec3(0, 0, 1));
    repeller->Execute();
    Step(2);
    EXPECT_TRUE(kunti->Get<NPCKuntilanak>()->IsExpelled());
    EXPECT_TRUE(tuyul->Get<NPCTuyul>()->IsExpelled());
    // Five seconds for each spirit: 60 - 2 * 5 = 50. The tolerance takes in the few frames that
    // also count down.
    EXPECT_NEAR(repeller->TimeLeft(), 50, 0.2f);

    repeller->Execute();
    EXPECT_FALSE(repeller->IsActive());
    StepSeconds(2);
    EXPECT_NEAR(repeller->TimeLeft(), 50, 0.2f) << "paused, it keeps its time";
    // 55 of 60 used leaves 5, just what the third spirit costs.
    repeller->SetElapsedDuration(55);
    repeller->Execute();
    EXPECT_TRUE(repeller->IsActive());
    Spirit("Kuntilanak", far + Vec3(-1, 0, 0));
    Step(2);
    EXPECT_FALSE(repeller) << "spent, it breaks";
}

// What the item keeps in its text comes back, and a time past its end runs out on the spot.
TEST_F(AuraItems, TheirSwitchAndTimeComeBackFromTheirText) {
    StartStall(false);
    const Ref<RadioAura> radio = Put<RadioAura>("radio-aura", {0, 0.75f, 12}, 60);
    // The text holds the switch, then the seconds used. 75 is cut to the duration of 60, which
    // leaves the radio flat and off in spite of its "True".
    radio->SetItemProperties("True|75");
    Step(2);
    EXPECT_FALSE(radio->IsActive()) << "an empty radio pauses where it stands";
    EXPECT_EQ(radio->ElapsedDuration(), 60);
    const Ref<PengusirHantu> spent = Put<PengusirHantu>("ghost-repeller", {2, 0, 12}, 60);
    spent->SetItemProperties("True|75");
    Step(2);
    EXPECT_FALSE(spent);

    const Ref<PengusirHantu> repeller = Put<PengusirHantu>("ghost-repeller", {-2, 0, 12}, 120);
    // Text that does not parse leaves nothing used.
    repeller->SetItemProperties("nonsense");
    EXPECT_EQ(repeller->ElapsedDuration(), 0);
    // Loaded as switched off, so the Execute below turns it on. With 30 of 120 used, it has plenty
    // left to outlast the restart.
    repeller->SetItemProperties("False|30");
    repeller->Execute();
    StepSeconds(1);
    const float used = repeller->ElapsedDuration();
    EXPECT_GT(used, 30);
    SaveAndRestart();
    ASSERT_TRUE(WaitUntil([] { return !Scenes::FindAll<PengusirHantu>().empty(); }, 10));
    Step(2);
    // The first one found must be this one, since the spent repeller had already broken before the
    // save.
    const Ref<PengusirHantu> back = Scenes::FindAll<PengusirHantu>().at(0);
    EXPECT_TRUE(back->IsActive()) << "it goes on counting";
    EXPECT_NEAR(back->ElapsedDuration(), used, 0.5f);
    const Ref<RadioAura> flat = Scenes::FindAll<RadioAura>().at(0);
    EXPECT_FALSE(flat->IsActive());
    EXPECT_EQ(flat->ElapsedDuration(), 60) << "what was used of its time";
}

// A diner who finishes eating while the radio plays near them rates it, once, unless they already hold more.
TEST_F(AuraItems, TheRadioCheersDinersWhoFinishNearIt) {
    StartStall();
    const Diner diner = SeatDiner();
    const Diner pleased = SeatDiner();
    // More than the 1 the radio gives, so it must stay at 3 and not become 4.
    pleased->AddRatingAmountFlat(RadioAura::RADIO_EXTRA_ID, 3);
    const Ref<RadioAura> radio = Put<RadioAura>("radio-aura", diner->Position() + Vec3(0.5f, 0, 0.5f), 600);
    radio->Execute();
    Step(3);
    EXPECT_EQ(Count(radio->Listeners()), 2);
    radio->Execute();
    EXPECT_TRUE(radio->Listeners().empty()) << "switched off, it forgets them";
    radio->Execute();
    Step(3);
    EXPECT_EQ(Count(radio->Listeners()), 2) << "and takes each in again, once";
    for (const Diner& each : {diner, pleased}) {
        Serve(each);
        WaitFor(each, State::Eat);
    }
    // Both have to finish: the radio gives its rating at the end of the meal and drops the diner
    // from its listeners, which is why the list is empty below.
    ASSERT_TRUE(WaitUntil([&] { return !diner->IsCustomerEating() && !pleased->IsCustomerEating(); }, 90));
    EXPECT_EQ(diner->TryGetRatingAmountFlat(RadioAura::RADIO_EXTRA_ID), 1);
    EXPECT_EQ(pleased->TryGetRatingAmountFlat(RadioAura::RADIO_EXTRA_ID), 3);
    EXPECT_TRUE(radio->Listeners().empty());
}

// Half a battery takes back half the time; a full radio refuses it and it stays in the hand. A flat radio will not
// play and says why.
TEST_F(AuraItems, ABatteryFillsTheRadioUp) {
    StartStall();
    const Ref<RadioAura> radio = Put<RadioAura>("radio-aura", {0, 0.75f, 12}, 60);
    const Ref<SceneObject> battery = Hold("battery");
    ASSERT_TRUE(battery);
    // Nothing of the radio's time has been used yet, so there is nothing to refill.
    radio->OnGivenItem(battery);
    Step(1);
    EXPECT_TRUE(battery);
    EXPECT_EQ(notices.back(), "radio-full-battery");

    radio->SetElapsedDuration(60);
    radio->Execute();
    EXPECT_FALSE(radio->IsActive());
    EXPECT_EQ(notices.back(), "radio-need-battery");
    // Half of 60 is 30, so 45 used goes back to 15. Starting below 30 would not show the full
    // refill.
    radio->SetElapsedDuration(45);
    radio->OnGivenItem(battery);
    Step(1);
    EXPECT_EQ(radio->ElapsedDuration(), 15);
    EXPECT_FALSE(battery) << "it is used up";
    radio->OnGivenItem(Place("fly-repeller", {2, 0, 12}));
    EXPECT_EQ(notices.back(), "radio-wrong-item-give");
}

}  // namespace
}  // namespace pundo
