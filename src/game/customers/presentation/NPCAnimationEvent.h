#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

struct AnimationClip;

struct AnimEventData {
    static void Describe(Type<AnimEventData>& type);

    std::string animEventID;
    Event<> callback;
};

// Passes the events of a person's clips on to listeners, by id.
class NPCAnimationEvent : public Component {
public:
    static void Describe(Type<NPCAnimationEvent>& type);

    // Null when there is no record with that id.
    AnimEventData* GetAnimEventData(std::string_view eventId);
    void ExecuteEvent(const std::string& eventId);

    static void AddEventToClip(AnimationClip& clip, const std::string& functionName, float time,
                               const std::string& param);
    static bool EventAlreadyExist(const AnimationClip& clip, std::string_view functionName, std::string_view param);

private:
    std::vector<AnimEventData> animEventDatas;
};

}  // namespace pundo
