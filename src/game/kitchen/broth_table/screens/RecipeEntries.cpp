/*
 * Fills the two kinds of row that the recipe book shows: a recipe in its list and a requirement on
 * a recipe's page. Both are written to be filled again and again, so each call overwrites what the
 * last one left. BrothRecipeEntry also keeps its recipe for the book to read later, and leaves
 * clicks and the pinned mark to the book.
 */
#include "game/kitchen/broth_table/screens/RecipeEntries.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/broth/KuahRecipe.h"

namespace pundo {

namespace {

// Pairs a text id with the effect field whose number goes into that text, so that one loop can
// test every kind of bonus.
struct EffectText {
    const char* id;
    float KalduEffect::*value;
};

// The order is the priority: a recipe that raises both the tip and the patience is described by
// its tip alone.
constexpr EffectText kEffectTexts[] = {
    {"broth-effect-tip", &KalduEffect::tipMultiplier},      {"broth-effect-xp", &KalduEffect::xpBonus},
    {"broth-effect-rating", &KalduEffect::ratingBonus},     {"broth-effect-patience", &KalduEffect::patienceBonus},
    {"broth-effect-eat-time", &KalduEffect::timeReduction},
};

// Only the first bonus is named.
void SetEffectDescription(LanguageText& label, const KalduEffect& effect) {
    // A default effect gives the value that means no bonus for each field, so a field counts only
    // when it is above its own default, whether or not that is zero.
    const KalduEffect neutral;
    const auto* text =
        FindIf(kEffectTexts, [&](const EffectText& row) { return effect.*row.value > neutral.*row.value; });
    // The label is written even when no bonus is found, or a reused row would keep the text of its
    // previous recipe.
    text ? label.SetStringIDText(text->id, {{"{value}", FormatNumber(effect.*text->value)}}) : label.SetRawText("");
}

}  // namespace

void BrothRecipeEntry::Describe(Type<BrothRecipeEntry>& type) {
    using Self = BrothRecipeEntry;
    type.Field("button", &Self::button).Required();
    type.Field("icon", &Self::icon).Required();
    type.Field("recipeNameText", &Self::recipeNameText).Required();
    type.Field("effectDescText", &Self::effectDescText).Required();
    type.Field("pinButton", &Self::pinButton).Required();
    type.Field("pinnedIndicator", &Self::pinnedIndicator).Required();
    type.Field("lockedBlocker", &Self::lockedBlocker).Required();
    type.Field("lockedRequirementText", &Self::lockedRequirementText).Required();
}

void BrothRecipeEntry::Show(Ref<KuahRecipe> recipe) {
    // The book reads this when it refreshes the pinned marks, so a row must be shown before that
    // refresh.
    assignedRecipe = recipe;
    const bool unlocked = recipe->IsUnlocked();
    icon->SetSprite(recipe->resultIcon);
    recipeNameText->SetStringID(recipe->resultPickable->itemNameID);
    SetEffectDescription(*effectDescText, recipe->effect);
    lockedBlocker->SetActive(!unlocked);
    lockedRequirementText->SetText(std::to_string(recipe->requiredRank));
    // A locked recipe stays in the list with its required rank, but it can be neither opened nor
    // pinned from there.
    button->SetInteractable(unlocked);
    pinButton->SetActive(unlocked);
}

void UIRecipeEntry::Describe(Type<UIRecipeEntry>& type) {
    type.Field("icon", &UIRecipeEntry::icon).Required();
    type.Field("counter", &UIRecipeEntry::counter).Required();
    type.Field("ingredientName", &UIRecipeEntry::ingredientName).Required();
    type.Field("tier1", &UIRecipeEntry::tier1).Required();
    type.Field("tier2", &UIRecipeEntry::tier2).Required();
    type.Field("tier3", &UIRecipeEntry::tier3).Required();
}

void UIRecipeEntry::SetIngredientContent(const Sprite& sprite, int require, const std::string& nameID) {
    icon->SetSprite(sprite);
    icon->SetActive(static_cast<bool>(sprite));
    counter->SetText(std::to_string(require));
    ingredientName->SetStringID(nameID);
    ingredientName->SetActive(!nameID.empty());
    // Clears the marks of an earlier use, so SetTierIcon has to be called after this method, not
    // before it.
    for (const auto& tier : {tier1, tier2, tier3}) tier->SetActive(false);
}

void UIRecipeEntry::SetTierIcon(int tier) {
    tier1->SetActive(tier < 2);
    tier2->SetActive(tier == 3);
    tier3->SetActive(tier > 4);
}

}  // namespace pundo
