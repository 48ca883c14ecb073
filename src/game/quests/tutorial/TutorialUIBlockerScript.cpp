/*
 * Keeps a hole in the screen overlay over the one button that the player should press, with a hand
 * pointing at it. ActivateBlocker stores an ID, and each late frame looks up that ID's button
 * afresh, so the hole follows a button that moves and vanishes with one that closes. The button is
 * either an entry's target or a named part found beneath it. Other code can replace a target while
 * the game runs.
 */
#include "game/quests/tutorial/TutorialUIBlockerScript.h"

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiQueries.h"
#include "game/quests/QuestsHud.h"

namespace pundo {
namespace {

constexpr float kHoleMargin = 4;
constexpr float kFingerGap = 10;
constexpr float kFingerReach = 1.25f;  // the hand's width and its gap, in widths

// Searches depth first and returns the first match. An inactive child is passed over with
// everything under it, and the root's own name is not tested.
Ref<SceneObject> FindActive(const SceneObject& root, const std::string& name) {
    for (const Ref<SceneObject>& child : root.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (child->Name() == name) return child;
        if (const auto found = FindActive(*child, name)) return found;
    }
    return {};
}

}  // namespace

void TutorialUIBlockerContainer::Describe(Type<TutorialUIBlockerContainer>& type) {
    type.Field("id", &TutorialUIBlockerContainer::id);
    type.Field("target", &TutorialUIBlockerContainer::target);
    type.Field("part", &TutorialUIBlockerContainer::part);
    type.Field("fromBelow", &TutorialUIBlockerContainer::fromBelow);
}

void TutorialUIBlockerScript::Describe(Type<TutorialUIBlockerScript>& type) {
    type.Field("blockersList", &TutorialUIBlockerScript::blockersList);
    type.Field("hole", &TutorialUIBlockerScript::hole).Required();
    type.Field("finger", &TutorialUIBlockerScript::finger);
    type.Operation("ActivateBlocker", &TutorialUIBlockerScript::ActivateBlocker);
    type.Operation("DeactivateBlocker", &TutorialUIBlockerScript::DeactivateBlocker);
}

Ref<TutorialUIBlockerScript> TutorialUIBlockerScript::OfScreens() {
    const auto hud = QuestsHud::OfHud();
    return hud && hud->tutorialUIBlocker ? hud->tutorialUIBlocker->Get<TutorialUIBlockerScript>() : nullptr;
}

void TutorialUIBlockerScript::ActivateBlocker(TutorialUIBlockerIDEnum id) {
    activeBlocker = id;
    SetActive(true);
    if (const auto button = FindButton()) Ui::Reveal(*button);
}

void TutorialUIBlockerScript::DeactivateBlocker() {
    activeBlocker.reset();
    hole->SetActive(false);
    SetActive(false);
}

void TutorialUIBlockerScript::SetUnmaskTarget(TutorialUIBlockerIDEnum id, Ref<SceneObject> target) {
    // The new target is itself the button, so the part name is cleared, while the side for the
    // hand is kept. An ID that is not in the list changes nothing.
    if (auto* blocker = FindBy(blockersList, &TutorialUIBlockerContainer::id, id))
        *blocker = {id, target, {}, blocker->fromBelow};
}

void TutorialUIBlockerScript::OnLateFrame() {
    const Ref<SceneObject> button = FindButton();
    const auto* blocker = FindBy(blockersList, &TutorialUIBlockerContainer::id, activeBlocker);
    if (button) MoveHoleOver(*button->Get<Rect>(), blocker && blocker->fromBelow);
    // Set each frame, since the button may appear, close or lose its press point while the blocker
    // stays active.
    hole->SetActive(button && Ui::PressPoint(*button));
}

Ref<SceneObject> TutorialUIBlockerScript::FindButton() const {
    const auto* blocker = FindBy(blockersList, &TutorialUIBlockerContainer::id, activeBlocker);
    if (!blocker || !blocker->target || !blocker->target->IsActive()) return {};
    return blocker->part.empty() ? blocker->target : FindActive(*blocker->target, blocker->part);
}

void TutorialUIBlockerScript::MoveHoleOver(Rect& button, bool fromBelow) {
    const Ref<Rect> overlay = Get<Rect>();
    const Area covered = button.ScreenArea();
    const auto low = overlay->ScreenToLocal(covered.min);
    const auto high = overlay->ScreenToLocal(covered.max);
    // If either corner can't be converted, the hole and the hand keep their last place.
    if (!low || !high) return;
    // The margin counts on both sides: a button of 100 by 40 gets a hole of 108 by 48.
    hole->SetSize(*high - *low + 2 * kHoleMargin);
    // The offset is measured from the overlay's centre: corners at 100 and 200 have their middle
    // at 150, which with a centre at 400 gives -250.
    hole->SetOffset((*low + *high) / 2.0f - overlay->LocalArea().Center());
    PointFromTheRoomySide(covered, overlay->ScreenArea(), fromBelow);
}

// The hand points from the button's left, or from its right where the left edge of the screen leaves it no room;
// or, for a row that asks it, from under the button, or from over it where the bottom edge leaves it no room.
void TutorialUIBlockerScript::PointFromTheRoomySide(Area covered, Area screen, bool fromBelow) {
    if (!finger) return;
    const Ref<Rect> place = finger->Get<Rect>();
    const float width = place->ScreenArea().Size().x;
    if (fromBelow) {
        // The hand's width serves as the measure for height as well.
        const bool fromAbove = covered.min.y - screen.min.y < width * kFingerReach;
        place->SetAnchor(fromAbove ? Anchor::Top : Anchor::Bottom);
        // The pivot is the hand's edge nearest the button: its top when it sits below, its bottom
        // when it sits above. The gap then separates the two edges.
        place->SetPivot({0.5f, fromAbove ? 0.0f : 1.0f});
        place->SetOffset({0, fromAbove ? kFingerGap : -kFingerGap});
        const Sprite hand = fromAbove ? "👇" : "👆";
        // This runs each frame, so the sprite is replaced only when the side has changed.
        if (finger->GetSprite().name != hand.name) finger->SetSprite(hand);
        return;
    }
    // A hand 40 wide needs 40 * 1.25 = 50 of free space: a button 30 from the left edge gets it on
    // the right, one 60 away on the left.
    const bool fromRight = covered.min.x - screen.min.x < width * kFingerReach;
    place->SetAnchor(fromRight ? Anchor::Right : Anchor::Left);
    place->SetPivot({fromRight ? 0.0f : 1.0f, 0.5f});
    place->SetOffset({fromRight ? kFingerGap : -kFingerGap, 0});
    const Sprite hand = fromRight ? "👈" : "👉";
    if (finger->GetSprite().name != hand.name) finger->SetSprite(hand);
}

}  // namespace pundo
