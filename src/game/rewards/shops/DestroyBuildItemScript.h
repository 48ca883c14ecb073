#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Collider;

// A chute or a press that takes the loose items pushed into it, and pays for them when it sells.
class DestroyBuildItemScript : public Component {
public:
    static void Describe(Type<DestroyBuildItemScript>& type);

    // For a trigger's event, with the collider that came in.
    void DestroyItem(Ref<Collider> other);

private:
    bool _isSellItem = false;
    bool _usePopupInfo = true;  // says so when an item may not be destroyed
};

}  // namespace pundo
