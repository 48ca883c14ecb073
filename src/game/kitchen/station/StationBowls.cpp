/*
 * Moves the bowls round a circle and lets the player fill the one in use. A bowl goes from the
 * reserve to the pile, becomes the working bowl when taken, and returns to the end of the reserve.
 * When it lands, the next one comes to the pile and the trays open. Ingredients and broth go into
 * the working bowl only, and the number it holds decides whether the trays stay clickable.
 */
#include "game/kitchen/station/PundoAssemblingSystem.h"

#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/recipes/CraftingRecipe.h"
#include "game/kitchen/screen/UIPundoAssembling.h"
#include "game/ui/animation/TweenJumpMovementExtention.h"

namespace pundo {

namespace {

constexpr float kBowlMoveSeconds = 0.5f;

// Empty for a record without a scene object.
Ref<PundoIngredientObject> TrayOf(const AssemblingIngredient<BuildItem>* record) {
    return record ? record->interaction.As<PundoIngredientObject>() : nullptr;
}

}  // namespace

// Takes the bowl that has waited longest. With bowls A and B, A starts on the pile; when A lands
// after being taken, B replaces it, and A later rejoins the reserve behind any others. An empty
// reserve gives null, which PutBolwToPile ignores.
Ref<MangkukPundo> PundoAssemblingSystem::GetMangkukPundo() {
    if (pundoBowls.empty()) return nullptr;
    const Ref<MangkukPundo> bowl = pundoBowls.front();
    pundoBowls.erase(pundoBowls.begin());
    return bowl;
}

void PundoAssemblingSystem::PutBolwToPile(Ref<MangkukPundo> bowl) {
    if (!bowl) return;
    const Ref<SceneObject> object = bowl->Object();
    object->SetParent(bowlDefaultPosition, false);
    // The bowl starts tiny, upside down and slightly raised. It grows for 0.5 seconds and begins
    // to drop at 0.4, so the two movements overlap and end at 0.65.
    object->SetLocalPose({0, 0.15f, 0}, FromEuler(0, 0, 180));
    object->SetLocalScale(Vec3(0.001f));
    // A bowl that arrives while bowls are disabled stays hidden until EnableBowl shows it.
    object->SetActive(BowlAvailable);
    Tween::Scale(object, Vec3(1), kBowlMoveSeconds).With(Ease::OutElastic);
    Tween::MoveLocal(object, Vec3(0), 0.25f).After(0.4f);
    _mangkukOnPile = bowl;
}

void PundoAssemblingSystem::TakeMangkuk() {
    if (!_mangkukOnPile) return;
    EnableMangkukInteract(false);
    EnableBrothInteract(true);
    StaffTakeMangkuk();
}

// Shared by the player and the cooks. There must be a bowl on the pile; both callers check that
// first.
void PundoAssemblingSystem::StaffTakeMangkuk() {
    _pundoBowl = std::exchange(_mangkukOnPile, nullptr);
    const Ref<SceneObject> object = _pundoBowl->Object();
    // The bowl may still be growing or dropping onto the pile. Those tweens would pull against the
    // jump, and since they can be cut off halfway, the scale is brought to 1 again below.
    Tween::CancelAll(object);
    object->SetParent(bowlAssemblePosition);
    Tween::Scale(object, Vec3(1), kBowlMoveSeconds);
    TweenJumpMovementExtention::TweenLocalJump(object, Vec3(0),
                                               {.jumpPower = bowlJumpPower,
                                                .duration = kBowlMoveSeconds,
                                                .easeingType = Ease::InQuad,
                                                .targetRotation = kNoRotation,
                                                .onComplete = {this, &PundoAssemblingSystem::OnMangkukLanded}});
}

void PundoAssemblingSystem::OnMangkukLanded() {
    PutBolwToPile(GetMangkukPundo());
    minigameUI->bowlContentDisplay->SetActiveBowlIcon(true);
    EnableIngredientInteraction(true);
    _hasTakeMangkuk = true;
}

void PundoAssemblingSystem::ResetMangkukInteraction(bool useMangkukAnimation) {
    // Cleared before the check, so the flag is down even when there is no working bowl.
    _hasTakeMangkuk = false;
    if (!_pundoBowl) return;
    PutBowlToCahce(std::exchange(_pundoBowl, nullptr), useMangkukAnimation);
    minigameUI->bowlContentDisplay->SetActiveBowlIcon(false);
}

void PundoAssemblingSystem::PutBowlToCahce(Ref<MangkukPundo> bowl, bool animate) {
    const Ref<SceneObject> object = bowl->Object();
    if (animate) {
        // The bowl joins the reserve only after the glide, so it cannot be put on the pile while
        // still moving. The callback keeps its own reference, because the working bowl has already
        // been cleared.
        Tween::Move(object, bowlServePosition->Position(), kBowlMoveSeconds)
            .With(Ease::OutQuint)
            .OnComplete({this, [this, bowl] { PutBowlToCahce(bowl, false); }});
        return;
    }
    object->SetParent(bowlCacheRoot, false);
    object->SetLocalPosition(Vec3(0));
    object->SetActive(false);
    pundoBowls.push_back(bowl);
}

void PundoAssemblingSystem::AddIngredient(Ref<BuildItem> ingredient, Vec3 ingredientPos) {
    // The landing flag alone is not enough: a cook's bowl can be back in the reserve before its
    // landing is reported, which leaves the flag set without a working bowl. With a limit of 4, a
    // fifth ingredient is ignored.
    if (!_hasTakeMangkuk || !_pundoBowl || _pundoBowl->IngredientCount >= MaxPundoBowlIngredientSlot()) return;
    Ingredient* record = GetIngredient(ingredient);
    if (!record || record->IsOutOfStock() || !record->IsUnlock()) return;

    TakeIngredientStock(*record, 1);
    _pundoBowl->AddIngredient(ingredient, ingredientPos);
    minigameUI->bowlContentDisplay->IngredientAdded(*ingredient);
    // The serve button is hidden after each change; CheckForAssemblingActionButtonState decides
    // when it may show again.
    minigameUI->DisplayServeButton(false);
    SetIngredientInteractable();
    if (minigameUI->uiRecipe->GuidedRecipe() && IsBowContainEnoughIngredient(*_pundoBowl, ingredient)) {
        ForceDeactivateOutlines(ingredient);
    }
}

void PundoAssemblingSystem::AddBroth() {
    if (!_pundoBowl || _pundoBowl->HasBroth) return;
    _pundoBowl->AddBroth(true);
    EnableBrothInteract(false);
    minigameUI->DisplayServeButton(false);
}

void PundoAssemblingSystem::SetIngredientInteractable() {
    if (!_pundoBowl) return;
    EnableIngredientInteraction(_pundoBowl->IngredientCount < MaxPundoBowlIngredientSlot());
    // Opening the trays opens the broth tray too, so it has to be closed again for a bowl that
    // already has its broth.
    if (_pundoBowl->HasBroth) EnableIngredientInteraction(false, PundoIngredientObject::IngredientType::Broth);
}

void PundoAssemblingSystem::EnableIngredientInteraction(bool value) {
    if (!value) ForceDeactivateOutlines();
    for (const Ingredient& record : ingredients) {
        // The exemption counts only when disabling. Enabling reaches every record that has a scene
        // object.
        if (record.interaction && (value || !record.baypassDisableInteraction)) {
            record.interaction->EnableInteraction(value);
        }
    }
}

void PundoAssemblingSystem::EnableIngredientInteraction(bool value, PundoIngredientObject::IngredientType type) {
    for (const Ingredient& record : ingredients) {
        // Stops at the first tray of that type, so the others of the same type are left alone.
        if (const auto tray = TrayOf(&record); tray && tray->type == type) return tray->EnableInteraction(value);
    }
}

void PundoAssemblingSystem::EnableIngredientInteraction(Ref<BuildItem> ingredient, bool value) {
    if (const auto tray = TrayOf(GetIngredient(ingredient))) tray->EnableInteraction(value);
}

void PundoAssemblingSystem::CheckForAssemblingActionButtonState() {
    const bool filled = _pundoBowl && !_pundoBowl->content.empty();
    const bool poured = _pundoBowl && _pundoBowl->HasBroth;
    minigameUI->DisplayResetButton(filled || poured);
    // Serving needs an ingredient, broth and the bowl's own consent. A bowl with broth alone can
    // be reset but not served.
    minigameUI->DisplayServeButton(filled && poured && _pundoBowl->CanBeServed());
}

void PundoAssemblingSystem::ResetBowlContentDisplay() {
    minigameUI->bowlContentDisplay->ResetUI();
    minigameUI->DisplayResetButton(false);
    minigameUI->DisplayServeButton(false);
}

bool PundoAssemblingSystem::IsBowContainEnoughIngredient(const MangkukPundo& bowl, Ref<BuildItem> ingredient) const {
    const Ref<CraftingRecipe> recipe = minigameUI->uiRecipe->SelectedRecipe;
    const RecipeIngredient* entry = recipe ? recipe->GetRecipeIngredient(ingredient) : nullptr;
    // An ingredient the recipe does not ask for counts as enough, so its outline goes off. If the
    // recipe asks for 2, the outline stays after the first portion and goes after the second.
    return !entry || bowl.GetBowlContent(ingredient) >= entry->Amount;
}

void PundoAssemblingSystem::CheckForActivateIngredientOutline() {
    if (const auto recipe = minigameUI->uiRecipe->GuidedRecipe()) ActiveInteractionOutline(recipe->Items());
}

void PundoAssemblingSystem::ActiveInteractionOutline(const std::vector<Ref<BuildItem>>& items) {
    for (const Ref<BuildItem>& item : items) {
        if (const auto tray = TrayOf(GetIngredient(item))) tray->ForceActivateOutline();
    }
}

void PundoAssemblingSystem::ForceDeactivateOutlines() {
    for (const Ingredient& record : ingredients) ForceDeactivateOutlines(record.ingredient);
}

void PundoAssemblingSystem::ForceDeactivateOutlines(Ref<BuildItem> target) {
    if (const auto tray = TrayOf(GetIngredient(target))) tray->ForceDeactiveOutlines();
}

}  // namespace pundo
