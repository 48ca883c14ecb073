#pragma once

#include <deque>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/ui/notices/LeftNotifierEntry.h"

namespace pundo {

enum class PermanentNotifyID {
    Undefined,
    ObstacleMachineBroken,
    ObstacleEmployeeComplain,
    ObstacleFlooding,
    ObstacleGrafiti,
    ObstacleVomit,
    CustomerPrinting,
    CustomerDelivery,
    CustomerPundo,
    CustomerStuck,
    ObstacleCustomerNaked,
    ObstacleCustomerStuck,
    ObstacleBajuKetinggalan,
    ObstacleBomby,
    CustomerShoeCleaning,
    DeliveryNote,
};

// A kind of counted notice.
struct PermanentNotifyData {
    static void Describe(Type<PermanentNotifyData>& type);

    PermanentNotifyID notifyID = PermanentNotifyID::Undefined;
    PopUpType type = PopUpType::PermanentNormal;
    std::string notifyStringID;
    Sprite notifyIcon;
    int notifyCounter = 0;  // additions that have not been removed
};

// The column of standing notices at the left edge, the newest on top. A kind shows once however often it is added, and
// goes when it has been removed as often.
class ObtainLeftNotifierScript : public SceneInstance<ObtainLeftNotifierScript> {
public:
    static void Describe(Type<ObtainLeftNotifierScript>& type);

    // These do nothing for a kind that is not configured.
    void AddNotify(PermanentNotifyID id);
    void RemoveNotify(PermanentNotifyID id);
    void ClearNotify(PermanentNotifyID id);
    bool IsNotifyExist(PermanentNotifyID id) const;
    // Free texts have no place in the column: the request is only logged.
    void AddNotify(const LeftNotifyData& notice);

    // Leaves the counts as they are.
    void ClearAllNotify();
    void HideAllNotif(bool hide);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    PermanentNotifyData* FindKind(PermanentNotifyID id);
    void DisplayEntry();
    void AdjustEntries();

    Ref<SceneObject> root;
    float entrySpacing = 60;  // canvas units between entries
    std::vector<PermanentNotifyData> permanentNotifyData;
    bool hasMaximumDisplay = false;
    int _maxDisplay = 8;  // notices at once

    std::vector<Ref<LeftNotifierEntry>> _entries;
    std::deque<LeftNotifyData> _queue;
    std::vector<Ref<LeftNotifierEntry>> _showingNotify;  // oldest first
    Ref<LeftNotifierEntry> _currentEntry;                // the last to have started
};

}  // namespace pundo
