#pragma once

#include "game/events/npc/NPCEventBaseClass.h"

namespace pundo {

class EventTuyul;

// The Tuyul: it walks to the cash register, takes its share and runs back to where it came from.
class NPCTuyul : public NPCEventBaseClass {
public:
    static constexpr float kArrivalSlack = 0.1f;  // metres beyond the stopping distance, at the register
    static constexpr float kEscapeSlack = 0.5f;   // and back where it came from

    static void Describe(Type<NPCTuyul>& type);

    void Initialize(Ref<SceneObject> targetPoint, Ref<SceneObject> escapePoint, Ref<EventTuyul> event);
    void StartStealRoutine();
    void ExecuteTheft();
    void CompleteEscape();
    void StartEscape();
    // Once only. Caught on its way back, it drops the money.
    void GetExpelled();
    void PlayDisappearVFX();

    bool HasStolen() const { return _hasStolen; }
    bool IsEscaping() const { return _isEscaping; }
    bool IsExpelled() const { return _isExpelled; }

    std::string stealSFX;
    float stealAnimDuration = 2;  // seconds

private:
    void OnFrame() override;
    bool IsWithin(float slack) const;

    Ref<EventTuyul> _manager;
    Ref<SceneObject> _escapePoint;
    Ref<SceneObject> disappearVFX;
    bool _hasStolen = false;
    bool _isExpelled = false;
    bool _isEscaping = false;
};

}  // namespace pundo
