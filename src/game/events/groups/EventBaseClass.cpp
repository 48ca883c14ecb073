/*
 * Keeps the flags of a group event and recognises its saved string. The manager drives it through
 * CanExecuteEvent and InitializeEvent.
 */
#include "game/events/groups/EventBaseClass.h"

#include "game/events/core/EventDice.h"

namespace pundo {

void EventBaseClass::Describe(Type<EventBaseClass>& type) {
    using Self = EventBaseClass;
    type.Field("eventID", &Self::eventID);
    type.Field("NPCTemplate", &Self::NPCTemplate);
    type.Field("clearOnInteract", &Self::clearOnInteract);
    type.Field("OnFinishInitialize", &Self::OnFinishInitialize);
}

void EventBaseClass::InitializeEvent() {
    eventComplete = false;
    eventActive = true;
    eventStart = false;
}

void EventBaseClass::EventCleared() {
    loadedEventData.clear();
    eventActive = false;
    eventStart = false;
}

void EventBaseClass::EventComplete() {
    loadedEventData.clear();
    eventStart = false;
    // eventActive stays up, since a completed event is still to be cleared.
    eventComplete = true;
}

bool EventBaseClass::IsThisActiveEvent(std::string_view saved) const {
    if (saved.empty()) return false;
    // "abc|5" yields "abc"; without a separator the whole string is compared.
    return saved.substr(0, saved.find(kPropertySeparator)) == eventID;
}

Ref<SceneObject> EventBaseClass::GetNPCTemplate() const {
    // Pick throws on an empty list, hence the test.
    return NPCTemplate.empty() ? Ref<SceneObject>{} : EventDice::Pick(NPCTemplate);
}

}  // namespace pundo
