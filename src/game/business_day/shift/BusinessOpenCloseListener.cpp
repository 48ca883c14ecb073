/*
 * Keeps a set of objects and an optional animator in step with whether the business is open.
 * Enabling waits for the game manager to initialize, then applies the present state once and
 * subscribes for later changes; disabling unsubscribes.
 */
#include "game/business_day/shift/BusinessOpenCloseListener.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/GameManager.h"

namespace pundo {

void BusinessOpenCloseListener::Describe(Type<BusinessOpenCloseListener>& type) {
    type.Field("objectsActiveWhenOpen", &BusinessOpenCloseListener::objectsActiveWhenOpen);
    type.Field("anim", &BusinessOpenCloseListener::anim);
}

void BusinessOpenCloseListener::OnEnable() {
    if (GameManager::HasInstance()) GameManager::WaitUntilInitialize({this, &BusinessOpenCloseListener::Follow});
}

void BusinessOpenCloseListener::OnDisable() {
    if (const auto business = BusinessManager::Existing()) business->OnBusinessOpenStatusChanged.RemoveOwner(this);
}

void BusinessOpenCloseListener::Follow() {
    const auto business = BusinessManager::Existing();
    // The wait can end after this component was disabled again. Subscribing then would leave a
    // handler behind, as OnDisable has already run.
    if (!business || !IsActiveAndEnabled()) return;
    Apply(business->IsBusinessOpen());
    business->OnBusinessOpenStatusChanged.Add(this, &BusinessOpenCloseListener::Apply);
}

void BusinessOpenCloseListener::Apply(bool open) {
    objectsActiveWhenOpen.ActivateDeactivateObjects(open);
    if (anim) anim->SetBool("isOpen", open);
}

}  // namespace pundo
