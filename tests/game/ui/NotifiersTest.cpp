/*
 * Drives the notices, the hit flash and the ragdoll through time and checks what is on show at
 * chosen moments. Some tests build their part in the notices' layer with InNoticeLayer, others
 * build it directly, and Shown counts the entries of a type. Entries slide in, close ranks and
 * expire as time passes, so the lengths of the steps between calls are part of each check.
 */
#include "engine/physics/Physics.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/animation/RagdollController.h"
#include "game/ui/hud/HUDPlayerHitIndicator.h"
#include "game/ui/hud/PlayerProgressionUI.h"
#include "game/ui/notices/ObtainLeftNotifierScript.h"
#include "game/ui/notices/ObtainNotifier.h"
#include "game/ui/notices/WorldPopupNotifier.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class Notifiers : public GameTest {
protected:
    template <class T>
    Ref<T> InNoticeLayer() {
        const Ref<T> part = Build<T>("template: Notices/Layer");
        Step();
        return part;
    }
    template <class T>
    static int Shown() {
        return Count(Scenes::FindAll<T>());
    }
};

TEST_F(Notifiers, LeftNoticesAreCountedAndCloseRanks) {
    using enum PermanentNotifyID;
    const auto column = InNoticeLayer<ObtainLeftNotifierScript>();
    // Five calls make three entries: the two CustomerPundo share one and Undefined makes none.
    // Each later entry moves the first by 60, hence -120 below.
    for (const auto id : {CustomerPundo, CustomerPundo, DeliveryNote, ObstacleBomby, Undefined}) column->AddNotify(id);
    StepSeconds(0.6f);
    EXPECT_EQ(Shown<LeftNotifierEntry>(), 1) << "one slides in at a time";
    StepSeconds(2);
    EXPECT_NEAR(Find<Rect>("Notice0")->Offset().y, -120, 0.01f);

    // CustomerPundo was added twice, so one removal leaves its entry standing; DeliveryNote goes,
    // and the first entry moves back from -120 to -60.
    column->RemoveNotify(CustomerPundo);
    column->RemoveNotify(DeliveryNote);
    StepSeconds(1);
    EXPECT_EQ(Shown<LeftNotifierEntry>(), 2);
    EXPECT_NEAR(Find<Rect>("Notice0")->Offset().y, -60, 0.01f);

    column->HideAllNotif(true);
    StepSeconds(1);
    EXPECT_EQ(Find<UiGroup>("Notice0")->Alpha(), 0);
    // Changes made while the column is hidden still count: the second CustomerPundo goes, and
    // DeliveryNote is cleared before it shows, which leaves ObstacleBomby alone.
    column->RemoveNotify(CustomerPundo);
    column->AddNotify(DeliveryNote);
    column->ClearNotify(DeliveryNote);
    column->HideAllNotif(false);
    StepSeconds(2);
    EXPECT_EQ(Shown<LeftNotifierEntry>(), 1) << "neither one removed while hidden nor one removed while waiting";
    EXPECT_FALSE(column->IsNotifyExist(CustomerPundo));
}

TEST_F(Notifiers, ABurstOfGainsIsShownFasterAndGrowsThePool) {
    const auto gains = InNoticeLayer<ObtainNotifier>();
    Time::SetScale(0);
    // Each pair is the size of a burst and the entries left a second later: three are still up
    // then, while five have already gone. Time stands at scale 0, so the entries cannot depend on
    // game time.
    for (const auto& [count, stillShown] : {std::pair{3, 3}, {5, 0}, {1, 1}}) {
        for (int i = 0; i < count; ++i) gains->AddNotify(Sprite("Money"));
        Step(count);
        EXPECT_EQ(Shown<ObtainNotifyEntry>(), count);
        StepSeconds(1);
        EXPECT_EQ(Shown<ObtainNotifyEntry>(), stillShown);
        StepSeconds(1);
    }
    // The largest burst sets the size of the pool; the single gain after it reuses an entry.
    EXPECT_EQ(gains->Object()->ChildCount(), 5);
}

TEST_F(Notifiers, AnObjectShowsOneWorldMessageAtATimeInGameTime) {
    const auto notifier = Build<WorldPopupNotifier>("WorldPopupNotifier: {entryPrefab: Notices/World Popup}");
    const auto shelves = Build("children: [{for: 4, at: [1, 0, 0], rotate: 90}]")->Children();
    // Eight requests for four shelves: the second round finds a message on each shelf and adds
    // none.
    for (int round = 0; round < 2; ++round) {
        for (const auto& shelf : shelves) notifier->ShowPopup(shelf, shelf, kForward, "popup-error");
    }
    // The direction is taken in the shelf's own space: turned by 90 degrees, its forward runs
    // along x, so 1 + 1 gives 2.
    EXPECT_LT(Distance(notifier->Object()->Child(0)->Position(), {2, 0, 0}), 0.001f);
    Time::SetScale(0);
    StepSeconds(3);
    EXPECT_EQ(Shown<WorldPopupEntry>(), 4);
    Time::SetScale(1);
    StepSeconds(3);
    EXPECT_EQ(Shown<WorldPopupEntry>(), 0);
}

TEST_F(Notifiers, OneStepUpIsCelebratedAtATime) {
    const auto progress = InNoticeLayer<PlayerProgressionUI>();
    progress->ShowLevelUp(2, 0);
    progress->ShowRankUp(3);
    EXPECT_TRUE(Find("Level Up")->IsActive());
    EXPECT_FALSE(Find("Rank Up")->IsActive() || Find("Level Reward")->IsActive());
    StepSeconds(3.4f);
    progress->ShowLevelUp(3, 5);
    EXPECT_TRUE(Find("Level Reward")->IsActive());
    StepSeconds(3.4f);
    EXPECT_FALSE(Find("Level Up")->IsActive() || Find("Level Reward")->IsActive());
}

TEST_F(Notifiers, ASecondHitDoesNotRestartTheFlash) {
    const auto flash = Build<HUDPlayerHitIndicator>("{UiGroup: {}, HUDPlayerHitIndicator: .}");
    flash->TriggerIndicator();
    StepSeconds(0.2f);
    flash->TriggerIndicator();
    StepSeconds(0.3f);
    // Times count from the first hit: full at 0.2 + 0.3 = 0.5 seconds, gone by 1.06. A flash begun
    // anew at 0.2 would end later.
    EXPECT_NEAR(flash->Get<UiGroup>()->Alpha(), 1, 0.01f);
    StepSeconds(0.56f);
    EXPECT_EQ(flash->Get<UiGroup>()->Alpha(), 0);
}

TEST_F(Notifiers, ARagdollFallsAwayFromTheBlowAndCanBeTakenBack) {
    // The attacker carries the ground as well: a box 1 high centred at -0.5 has its top at 0.
    // Standing at z = -1, it drives the body towards positive z.
    const auto attacker = Build("{at: [0, 0, -1], BoxCollider: {size: [20, 1, 20], center: [0, -0.5, 0]}}");
    const auto person = Build<RagdollController>("{template: People/Ragdoll, Animator: {enabled: false}}");
    const auto head = Find("Head");
    person->SetRagdoll(true, attacker, 6000);
    ASSERT_TRUE(WaitUntil(Stallkeeper::LiesStill(Find("Hips")), 3)) << "the body never came to lie still";
    EXPECT_LT(head->Position().y, 0.6f);
    EXPECT_GT(Find("Hips")->Position().z, 0.2f);
    person->SetRagdoll(false);
    EXPECT_TRUE(head->Get<RigidBody>()->IsKinematic());
    EXPECT_FALSE(head->Get<Collider>()->IsEnabled());
}

}  // namespace
}  // namespace pundo
