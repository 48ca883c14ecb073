#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class RebindActionUI;

// Acts on several bindings of the controls screen at once.
class ResetBind : public Component {
public:
    static void Describe(Type<ResetBind>& type);

    void ResetAllBinds();
    // For the overlay that the rows share, which a mouse or a finger must be able to dismiss.
    void CancelRebind();

private:
    std::vector<Ref<RebindActionUI>> binds;
};

}  // namespace pundo
