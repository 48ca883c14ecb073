/*
 * Raises the callback of the record whose id matches, and offers static helpers that write events
 * into clips without doubling them.
 */
#include "game/customers/presentation/NPCAnimationEvent.h"

#include "engine/animation/AnimationClip.h"

namespace pundo {

void AnimEventData::Describe(Type<AnimEventData>& type) {
    type.Field("animEventID", &AnimEventData::animEventID);
    type.Field("callback", &AnimEventData::callback);
}

void NPCAnimationEvent::Describe(Type<NPCAnimationEvent>& type) {
    type.Field("animEventDatas", &NPCAnimationEvent::animEventDatas);
    type.Operation("ExecuteEvent", &NPCAnimationEvent::ExecuteEvent);
}

AnimEventData* NPCAnimationEvent::GetAnimEventData(std::string_view eventId) {
    // The result points into animEventDatas, so it must not be kept across a change to that list.
    return FindBy(animEventDatas, &AnimEventData::animEventID, eventId);
}

void NPCAnimationEvent::ExecuteEvent(const std::string& eventId) {
    // An id without a record is passed over silently.
    if (const AnimEventData* data = GetAnimEventData(eventId)) data->callback.Raise();
}

void NPCAnimationEvent::AddEventToClip(AnimationClip& clip, const std::string& functionName, float time,
                                       const std::string& param) {
    // Time takes no part in the comparison: if the same function and parameter already sit at 0.2,
    // adding them at 0.8 changes nothing.
    if (!EventAlreadyExist(clip, functionName, param)) clip.AddEvent({time, functionName, param});
}

bool NPCAnimationEvent::EventAlreadyExist(const AnimationClip& clip, std::string_view functionName,
                                          std::string_view param) {
    return std::ranges::any_of(clip.events, [&](const ClipEvent& event) {
        return event.operation == functionName && event.argument == param;
    });
}

}  // namespace pundo
