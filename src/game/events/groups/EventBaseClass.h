#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

// An event of the group scheme: flags, the people it may bring, and a string it saves of itself.
class EventBaseClass : public Component {
public:
    static constexpr char kPropertySeparator = '|';

    static void Describe(Type<EventBaseClass>& type);

    virtual bool CanExecuteEvent() { return true; }
    virtual void InitializeEvent();
    virtual void EventCleared();
    virtual void EventComplete();
    // What it keeps of itself in a save; nothing by default.
    virtual std::string SaveEventPropertyData() { return {}; }
    virtual void LoadEventPropertyData(std::string_view data) { loadedEventData = data; }
    // The saved string is this event's: its first field, up to the separator, is the event's id.
    virtual bool IsThisActiveEvent(std::string_view saved) const;

    // One of its people at random; none when it has none.
    Ref<SceneObject> GetNPCTemplate() const;

    std::string eventID;
    std::vector<Ref<SceneObject>> NPCTemplate;
    bool clearOnInteract = false;
    Event<> OnFinishInitialize;

    std::string loadedEventData;
    bool eventActive = false;
    bool eventStart = false;
    bool eventComplete = false;
};

}  // namespace pundo
