#pragma once

#include "game/events/npc/NPCEventBaseClass.h"

namespace pundo {

class EventKuntilanak;

// The Kuntilanak: she drifts to her spot before the stall and, unless driven out first, screams there.
class NPCKuntilanak : public NPCEventBaseClass {
public:
    static constexpr float kScareDelay = 2.5f;    // seconds from the scream to the customers' flight
    static constexpr float kArrivalSlack = 0.1f;  // metres beyond the agent's stopping distance

    static void Describe(Type<NPCKuntilanak>& type);

    void Initialize(Ref<SceneObject> targetPoint, Ref<EventKuntilanak> event);
    // Once only: she vanishes, and the business is the stronger for it.
    void GetExpelled();
    void StartScareRoutine();
    void CompleteScare();
    void PlayDisappearVFX();

    bool IsScaring() const { return _isScaring; }
    bool IsExpelled() const { return _isExpelled; }

    float vfxOffsetY = 1;  // metres
    std::string scareSFX;

private:
    void OnFrame() override;

    Ref<EventKuntilanak> _manager;
    Ref<SceneObject> disappearVFX;
    bool _isScaring = false;
    bool _isExpelled = false;
};

}  // namespace pundo
