#pragma once

#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "game/events/core/GameEvent.h"
#include "game/events/warnings/PermanentNotifID.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"

namespace pundo {

class BatonThief;

// A thief's event: it shows its tip the first time, sends the thief once its delay is over, keeps his standing warning
// up while he is about, and finishes and clears as he goes, brought down or away with what he took.
class ThiefEvent : public GameEvent {
public:
    static void Describe(Type<ThiefEvent>& type);

    void EventStart() override;
    void EventCleared() override;
    // The thief has gone.
    void OnThiefDespawned();

protected:
    ThiefEvent(OneTimePopUpTypeEnum tip, PermanentNotifID warning) : tip(tip), warning(warning) {}

    // Brings the thief, unless one is about.
    virtual void SendThief() = 0;
    // The thief who has just come: his warning goes up, and his going ends the event.
    void Watch(Ref<BatonThief> sent, std::vector<Callback<>>& onDespawn);
    Ref<BatonThief> Thief() const { return thief; }
    // The thief about, who is no longer watched.
    Ref<BatonThief> LetGo() { return std::exchange(thief, nullptr); }

private:
    Routine SendAfterDelay();

    OneTimePopUpTypeEnum tip;
    PermanentNotifID warning;
    Ref<BatonThief> thief;
};

}  // namespace pundo
