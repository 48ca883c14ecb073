#pragma once

#include "game/framework/GameManager.h"

namespace pundo {

// Switches to an area's music; wired to the trigger volume around the area.
class TriggerEnterExitBGMArea : public Component {
public:
    static void Describe(Type<TriggerEnterExitBGMArea>& type);

    void EnterArea();
    void ExitArea();

    BGMAreaEnum areaEnum = BGMAreaEnum::Default;
};

}  // namespace pundo
