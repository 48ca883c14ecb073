/*
 * Slides the player's hands into view for a call or a note and out again, with an animation clip
 * deciding what happens in between. Raise shows the hands and fires a trigger; events in the clip
 * then come through PlayerHandCallingAnimEventHandler, which switches the phone on or off, starts
 * the scribbles and finally calls Lower. A single tween, slide, serves both directions, so each
 * move cancels the one before it.
 */
#include "game/devices/phone/calls/PlayerHandCallingScript.h"

#include "engine/animation/Animator.h"
#include "game/player/PlayerScript.h"

namespace pundo {
namespace {

// A clip event that calls this operation of the player's hands.
template <auto operation, auto... arguments>
constexpr auto kToHands = [](PlayerHandCallingAnimEventHandler&) {
    // Looks the hands up at each event and does nothing when the player has none. The arguments
    // are fixed in the template, which lets one method serve two events, as with the phone's on
    // and off.
    if (const auto hands = PlayerHandCallingScript::OfPlayer()) (hands.Get()->*operation)(arguments...);
};

}  // namespace

void PlayerHandCallingScript::Describe(Type<PlayerHandCallingScript>& type) {
    using Self = PlayerHandCallingScript;
    type.Field("anim", &Self::anim).Required();
    type.Field("handObject", &Self::handObject).Required();
    type.Field("handMoveDur", &Self::handMoveDur);
    type.Field("handDownY", &Self::handDownY);
    type.Field("initialHandsYPosition", &Self::initialHandsYPosition);
    type.Field("phoneModel", &Self::phoneModel).Required();
    type.Field("phoneScreen", &Self::phoneScreen).Required();
    type.Field("noteModel", &Self::noteModel).Required();
    type.Field("penModel", &Self::penModel).Required();
    type.Field("scribbleTopAnim", &Self::scribbleTopAnim).Required();
    type.Field("scribbleBotAnim", &Self::scribbleBotAnim).Required();
}

Ref<PlayerHandCallingScript> PlayerHandCallingScript::OfPlayer() {
    const auto player = PlayerScript::Existing();
    return player ? player->playerHandCallScript : nullptr;
}

void PlayerHandCallingScript::AnimEventActivatePhone(bool active) {
    phoneModel->SetActive(active);
    phoneScreen->SetActive(active);
}

void PlayerHandCallingScript::PlayAnimScribbleAnimTop() {
    scribbleTopAnim->SetTrigger("scribble");
}

void PlayerHandCallingScript::PlayAnimScribbleAnimBot() {
    scribbleBotAnim->SetTrigger("scribble");
}

// The hand object is switched on first because Hide leaves it inactive. The phone starts hidden
// even for a call and appears only when the clip's event asks for it.
void PlayerHandCallingScript::Raise(std::string_view trigger, bool withNotepad) {
    handObject->SetActive(true);
    AnimEventActivatePhone(false);
    ShowNotepad(withNotepad);
    anim->SetTrigger(trigger);

    // A lowering still under way would otherwise go on pulling the hands down and then hide them
    // in the middle of the new pose.
    StopTween();
    // Each pose starts from the lowered height, even if the hands were already up.
    handObject->SetLocalPosition(AtHeight(handDownY));
    slide = Tween::MoveLocal(handObject, AtHeight(initialHandsYPosition), handMoveDur);
}

void PlayerHandCallingScript::Lower() {
    StopTween();
    // Hiding waits for the end of the slide, so that the hands are seen leaving. The slide starts
    // at their current height.
    slide = Tween::MoveLocal(handObject, AtHeight(handDownY), handMoveDur)
                .OnComplete({this, &PlayerHandCallingScript::Hide});
}

void PlayerHandCallingScript::Hide() {
    handObject->SetActive(false);
    AnimEventActivatePhone(false);
    ShowNotepad(false);
}

void PlayerHandCallingScript::ShowNotepad(bool shown) {
    for (const auto& part : {noteModel, penModel, scribbleTopAnim->Object(), scribbleBotAnim->Object()})
        part->SetActive(shown);
}

// Only the height changes; x and z are read from the hand's present position, so the slide is
// vertical in its parent's space.
Vec3 PlayerHandCallingScript::AtHeight(float height) const {
    const Vec3 position = handObject->LocalPosition();
    return {position.x, height, position.z};
}

void PlayerHandCallingAnimEventHandler::Describe(Type<PlayerHandCallingAnimEventHandler>& type) {
    using Hands = PlayerHandCallingScript;
    type.Operation("AnimEventActivatePhone", kToHands<&Hands::AnimEventActivatePhone, true>);
    type.Operation("AnimEventDeactivatePhone", kToHands<&Hands::AnimEventActivatePhone, false>);
    type.Operation("AnimEventAccCallDone", kToHands<&Hands::AnimEventDoneTakeCall>);
    type.Operation("AnimEventCallDone", kToHands<&Hands::AnimEventDoneCall>);
    type.Operation("AnimEventNoteDone", kToHands<&Hands::AnimEventDoneNote>);
    type.Operation("AnimEventPlayScribbleTop", kToHands<&Hands::PlayAnimScribbleAnimTop>);
    type.Operation("AnimEventPlayScribbleBot", kToHands<&Hands::PlayAnimScribbleAnimBot>);
}

}  // namespace pundo
