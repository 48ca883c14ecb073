/*
 * Casts a ray from the dialogue camera through the pointer each frame and turns the result into
 * click, hover-enter and hover-exit calls. The hovered collider and its interactable are
 * remembered between frames, so that enter and exit are sent on a change and not on every frame.
 * None of this runs while EnableInput is off.
 */
#include "game/kitchen/assembling/AssemblingInputManager.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiQueries.h"
#include "game/kitchen/assembling/IInteractable3DObject.h"
#include "game/player/PlayerScript.h"

namespace pundo {

void AssemblingInputManager::Describe(Type<AssemblingInputManager>& type) {
    type.Field("raycastMask", &AssemblingInputManager::raycastMask);
}

void AssemblingInputManager::OnFrame() {
    if (!EnableInput) return;
    const Input& input = World<Input>();
    // This comes first because both the click and the hover below depend on it.
    IsHoverOverUI = IsPointerOverUI();
    if (input.Pressed(MouseButton::Left) && !IsHoverOverUI) OnClick(input.PointerPosition());
    OnHover(input.PointerPosition());
}

bool AssemblingInputManager::IsPointerOverUI() const {
    return static_cast<bool>(Ui::ObjectAt(World<Input>().PointerPosition()));
}

RayHit AssemblingInputManager::Pick(Vec2 pointer) const {
    const Camera& camera = *PlayerScript::Instance()->dialogueCameraComponent;
    return Physics::Raycast(camera.ScreenRay(pointer), kInfinity, raycastMask);
}

void AssemblingInputManager::OnClick(Vec2 pointer) {
    const RayHit hit = Pick(pointer);
    if (!hit) return;
    if (const auto target = hit.object->Get<IInteractable3DObject>()) target->OnInteract();
}

void AssemblingInputManager::OnHover(Vec2 pointer) {
    // A pointer over the UI counts as a miss, so an object behind a panel loses its hover.
    const RayHit hit = IsHoverOverUI ? RayHit{} : Pick(pointer);
    if (!hit) {
        UnHoverObject();
    } else if (hit.collider != _currentHoveredCollider) {
        HoverObject(hit);
    }
}

void AssemblingInputManager::HoverObject(const RayHit& hit) {
    UnHoverObject();
    // The collider is kept even when it has no interactable. Otherwise a plain surface would look
    // new on every frame and be searched again.
    _currentHoveredCollider = hit.collider;
    _currentHoveredObject = hit.object->Get<IInteractable3DObject>();
    if (_currentHoveredObject) _currentHoveredObject->OnHoverEnter();
}

// OnHover also calls this on each frame that hits nothing; with no hovered object it just clears
// empty references.
void AssemblingInputManager::UnHoverObject() {
    if (_currentHoveredObject) _currentHoveredObject->OnHoverExit();
    _currentHoveredCollider = nullptr;
    _currentHoveredObject = nullptr;
}

}  // namespace pundo
