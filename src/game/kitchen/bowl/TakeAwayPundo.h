#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class BuildItem;

// Names the dish in a take-away package.
class TakeAwayPundo : public Component {
public:
    static void Describe(Type<TakeAwayPundo>& type);

    void SetPundoOrder(Ref<BuildItem> dish) { PundoType = dish; }

    Ref<BuildItem> PundoType;
};

}  // namespace pundo
