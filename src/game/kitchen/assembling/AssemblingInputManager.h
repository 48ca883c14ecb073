#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace pundo {

class IInteractable3DObject;
struct RayHit;

// Passes the pointer's clicks and hovers on to the objects that the dialogue camera shows under it.
class AssemblingInputManager : public Component {
public:
    static void Describe(Type<AssemblingInputManager>& type);

    bool EnableInput = false;
    bool IsHoverOverUI = false;

private:
    void OnFrame() override;

    RayHit Pick(Vec2 pointer) const;
    void OnClick(Vec2 pointer);
    void OnHover(Vec2 pointer);
    void HoverObject(const RayHit& hit);
    void UnHoverObject();
    bool IsPointerOverUI() const;

    LayerMask raycastMask;
    Ref<Collider> _currentHoveredCollider;
    Ref<IInteractable3DObject> _currentHoveredObject;
};

}  // namespace pundo
