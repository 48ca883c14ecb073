#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

namespace pundo {

// Shows its objects once a given member, or any member, of staff is hired; outside the game scene it reads the saved
// staff once.
class StaffUnlockedObjectActivator : public Component {
public:
    static void Describe(Type<StaffUnlockedObjectActivator>& type);

    void Init();
    void StaffUnlockedListener(std::string id);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    Routine WaitForSave();

    bool anyStaffUnlocked = false;
    std::string staffId;
    ObjectsToActivateDeactivate objects;
};

}  // namespace pundo
