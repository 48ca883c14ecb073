#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class TriggerEventBaseClass;

// Gives an interaction another name for a while, such as "Switch off" for "Switch on".
class InteractNameStateOverride : public Component {
public:
    static void Describe(Type<InteractNameStateOverride>& type);

    void OverrideName();
    void ResetName();

private:
    Ref<TriggerEventBaseClass> targetTrigger;
    std::string overrideStringId;
    std::string originalStringId;
};

}  // namespace pundo
