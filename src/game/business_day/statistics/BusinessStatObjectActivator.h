#pragma once

#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/save/records/BusinessStatTypeEnum.h"

namespace pundo {

// Switches objects over, for good, once an all-time statistic has reached a value.
class BusinessStatObjectActivator : public Component {
public:
    static void Describe(Type<BusinessStatObjectActivator>& type);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Initialize();
    void OnStatChanged(BusinessStatTypeEnum stat, float value);

    BusinessStatTypeEnum statToCheck{};
    float requiredValue = 0;  // in the measure of statToCheck
    ObjectsToActivateDeactivate objectsWhenValueAchieved;
};

}  // namespace pundo
