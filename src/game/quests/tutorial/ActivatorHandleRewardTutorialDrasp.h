#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Hides its object unless an overpaid tutorial reward has been taken back from this saved game.
class ActivatorHandleRewardTutorialDrasp : public Component {
public:
    static void Describe(Type<ActivatorHandleRewardTutorialDrasp>& type);

private:
    void OnFirstFrame() override;
    void HideUnlessCorrected();
};

}  // namespace pundo
