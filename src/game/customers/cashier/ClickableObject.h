#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace pundo {

class Camera;
class CashierSystem;
class Outline;

// Something on a cashier table that can be tapped.
class ClickableObject : public Component {
public:
    static void Describe(Type<ClickableObject>& type);

    void OnClick() { onClick.Raise(); }
    void EnableOutline(bool on);

    Event<> onClick, onHoverEnter, onHoverExit;

private:
    Ref<Outline> outline;
};

// While the player is at a cashier table, turns taps into the clicks of the objects on it.
class ClickableObjectManager : public Component {
public:
    static void Describe(Type<ClickableObjectManager>& type);

    void DetectClick(Vec2 screenPoint);
    void HandleHover(Vec2 screenPoint);

    bool isMobile = true;  // reads touches only, of which the free mouse is one
    Ref<CashierSystem> currCashier;

private:
    void OnFrame() override;
    void GuideGamepadPointer() const;
    Ref<Camera> TapCamera() const;
    Ref<ClickableObject> ObjectAt(Vec2 screenPoint) const;

    Ref<Camera> targetCamera;  // the player's dialogue camera unless set
    LayerMask clickableLayer;
    Ref<ClickableObject> lastHoveredObject;
};

}  // namespace pundo
