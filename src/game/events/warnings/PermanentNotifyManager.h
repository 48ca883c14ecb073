#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/events/warnings/PermanentNotifID.h"
#include "game/framework/Singleton.h"

namespace pundo {

// How one warning is shown.
struct PermanentNotifConfig {
    static void Describe(Type<PermanentNotifConfig>& type);

    PermanentNotifID notifID{};
    Sprite notifIcon;
    std::string notifNameID;
    std::string notifDescriptionID;
};

// A standing warning, and how many are holding it up.
struct NotifContainerData {
    PermanentNotifID notifID{};
    int NotifCount = 0;  // notices waiting
};

// The warnings that stand while something is wrong in the business. Each stands until it has been removed as often as
// it was added. None is saved.
class PermanentNotifyManager : public SceneInstance<PermanentNotifyManager> {
public:
    static void Describe(Type<PermanentNotifyManager>& type);

    void AddNotify(PermanentNotifID id);
    // Harmless when it is not standing.
    void RemoveNotify(PermanentNotifID id);

    bool IsNotifyCurrentlyShowing(PermanentNotifID id) const;
    int NotifyCount() const { return Count(notifData); }
    // In the order in which they were raised.
    const std::vector<NotifContainerData>& GetNotifyData() const { return notifData; }
    // Null when there is none.
    const PermanentNotifConfig* GetNotifConfig(PermanentNotifID id) const;

private:
    std::vector<PermanentNotifConfig> notifConfigs;
    std::vector<NotifContainerData> notifData;
};

// How a town's event ended, as the player is told: driven off or stopped, done what it came to do, or gone of itself.
enum class EventEnding { SeenOff, DidHarm, Gone };

// Tells the player, by the name of its warning, how the event behind it ended: "Bomb carrier: seen off".
void TellEventEnded(PermanentNotifID warning, EventEnding how);

}  // namespace pundo
