/*
 * Turns touches or mouse clicks into the events of the objects on a cashier table. Each frame the
 * manager casts a ray from the screen point, finds the object there and raises its click, or its
 * hover events when a mouse is in use. It does nothing without a current cashier or while the
 * player is away from that table. A gamepad's pointer is moved last, after any click of that frame
 * has taken effect.
 */
#include "game/customers/cashier/ClickableObject.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Outline.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/framework/input/InputManager.h"
#include "game/player/PlayerScript.h"

namespace pundo {

namespace {

constexpr float kReach = 100;  // metres

}  // namespace

void ClickableObject::Describe(Type<ClickableObject>& type) {
    type.Field("outline", &ClickableObject::outline);
    type.Field("onClick", &ClickableObject::onClick);
    type.Field("onHoverEnter", &ClickableObject::onHoverEnter);
    type.Field("onHoverExit", &ClickableObject::onHoverExit);
}

void ClickableObject::EnableOutline(bool on) {
    if (outline) outline->SetShown(on);
}

void ClickableObjectManager::Describe(Type<ClickableObjectManager>& type) {
    type.Field("clickableLayer", &ClickableObjectManager::clickableLayer);
    type.Field("targetCamera", &ClickableObjectManager::targetCamera);
}

void ClickableObjectManager::OnFrame() {
    if (!currCashier || !currCashier->IsPlayerInteractingCashier()) return;
    const Input& input = World<Input>();
    if (isMobile) {
        const std::span<const Touch> touches = input.Touches();
        // Only the first finger counts, and only in the frame it lands, so holding it down does
        // not click again.
        if (!touches.empty() && touches.front().stage == TouchStage::Began) DetectClick(touches.front().position);
    } else {
        HandleHover(input.PointerPosition());
        if (input.Pressed(MouseButton::Left)) DetectClick(input.PointerPosition());
    }
    GuideGamepadPointer();
}

// There is only ever one thing to tap, so a gamepad's pointer goes there by itself.
void ClickableObjectManager::GuideGamepadPointer() const {
    const Ref<ClickableObject> awaited = currCashier->AwaitedTap();
    // Asks again whether the player is at the table, because a click earlier in this frame may
    // have ended that.
    if (!awaited || !InputManager::IsGamepad() || !currCashier->IsPlayerInteractingCashier()) return;
    const Vec3 point = TapCamera()->WorldToScreen(awaited->Get<Collider>()->WorldBounds().Center());
    // A point behind the camera has no usable screen position, so the pointer then stays where it
    // is.
    if (point.z > 0) World<Input>().WarpPointer(point);
}

Ref<Camera> ClickableObjectManager::TapCamera() const {
    return targetCamera ? targetCamera : PlayerScript::Existing()->dialogueCameraComponent;
}

Ref<ClickableObject> ClickableObjectManager::ObjectAt(Vec2 screenPoint) const {
    // Casts from the same camera that places the gamepad pointer, so both agree on what lies under
    // a point. A hit without a ClickableObject counts as nothing.
    const RayHit hit = Physics::Raycast(TapCamera()->ScreenRay(screenPoint), kReach, clickableLayer);
    return hit ? hit.object->Get<ClickableObject>() : nullptr;
}

void ClickableObjectManager::DetectClick(Vec2 screenPoint) {
    if (const Ref<ClickableObject> tapped = ObjectAt(screenPoint)) tapped->OnClick();
}

void ClickableObjectManager::HandleHover(Vec2 screenPoint) {
    const Ref<ClickableObject> hovered = ObjectAt(screenPoint);
    if (hovered == lastHoveredObject) return;
    // Stores the new object before any event is raised. Moving from one object to another raises
    // exit on the first, then enter on the second; moving to empty space raises the exit alone.
    if (const Ref<ClickableObject> left = std::exchange(lastHoveredObject, hovered)) {
        left->EnableOutline(false);
        left->onHoverExit.Raise();
    }
    if (!hovered) return;
    hovered->EnableOutline(true);
    hovered->onHoverEnter.Raise();
}

}  // namespace pundo
