#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Turns a press on the screen into a press on the card of a table that lies under the pointer.
class CardRaycastInput : public Component {
public:
    static void Describe(Type<CardRaycastInput>& type);

private:
    void OnFrame() override;
};

}  // namespace pundo
