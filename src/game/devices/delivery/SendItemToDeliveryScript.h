#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class BuildItem;
class PickablesScript;

// A volume that sends the loose items which fall into it back to the player as deliveries.
class SendItemToDeliveryScript : public Component {
public:
    static void Describe(Type<SendItemToDeliveryScript>& type);

    void SendItemToDelivery(Ref<Collider> col);

private:
    void OnLateFrame() override;

    std::vector<Ref<BuildItem>> itemsToIgnore;
    std::vector<Ref<PickablesScript>> triggeredPickables;
};

}  // namespace pundo
