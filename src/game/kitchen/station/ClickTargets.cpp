/*
 * Turns clicks on objects at the station into calls on the assembling system of PundoSystem,
 * followed by a sound. Ingredient objects light their outline on hover, while the
 * OutlinedClickTarget kinds show it for as long as they can be clicked.
 */
#include "game/kitchen/station/ClickTargets.h"

#include "engine/data/Type.h"
#include "engine/ui/Sprite.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"

namespace pundo {

void PundoIngredientObject::Describe(Type<PundoIngredientObject>& description) {
    DescribeIngredient(description);
    description.Field("type", &PundoIngredientObject::type);
}

void PundoIngredientObject::OnFirstFrame() {
    // An object with an icon canvas needs its ingredient set by the first frame.
    if (iconCanvas) iconCanvas->SetIcon(ingredient->ItemSprite());
}

void PundoIngredientObject::OnInteract() {
    if (!_interactionEnable) return;
    PundoAssemblingSystem& station = *PundoSystem::Instance()->assemblingSystem;
    // Broth is added without an ingredient or position; other types pass both.
    if (type == IngredientType::Broth) {
        station.AddBroth();
    } else {
        station.AddIngredient(ingredient, Position());
    }
    if (!sfxAudioID.empty()) PlaySFX(sfxAudioID);
}

void PundoIngredientObject::OnHoverEnter() {
    // While the outline is forced, hovering neither shows nor hides it.
    if (!_outlineForceActive && _interactionEnable) ShowOutline(true);
}

void PundoIngredientObject::OnHoverExit() {
    // This tests the outline and not _interactionEnable, so an outline lit by hovering still goes
    // out if interaction was disabled meanwhile.
    if (!_outlineForceActive && _outlineIsActive) ShowOutline(false);
}

void PundoIngredientObject::ShowOutline(bool shown) {
    _outlineIsActive = shown;
    if (outline) outline->SetShown(shown);
}

void OutlinedClickTarget::Describe(Type<OutlinedClickTarget>& type) {
    type.Field("outline", &OutlinedClickTarget::outline).Required();
}

void OutlinedClickTarget::EnableInteraction(bool enable) {
    // The flag and the outline change together, so the outline tells the player what can be
    // clicked now.
    CanInteract = enable;
    outline->SetShown(enable);
}

void MangkukObjectInteract::Describe(Type<MangkukObjectInteract>& type) {
    type.Base<OutlinedClickTarget>();
}

void MangkukObjectInteract::OnInteract() {
    if (!CanInteract) return;
    PundoSystem::Instance()->assemblingSystem->TakeMangkuk();
    PlaySFX("Taruh Mangkok");
}

void BrothIngredientInteract::Describe(Type<BrothIngredientInteract>& type) {
    type.Base<OutlinedClickTarget>();
}

void BrothIngredientInteract::OnInteract() {
    if (!CanInteract) return;
    PundoSystem::Instance()->assemblingSystem->AddBroth();
    PlaySFX("Tuang Kuah");
}

}  // namespace pundo
