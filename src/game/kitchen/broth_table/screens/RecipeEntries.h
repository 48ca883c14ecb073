#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class Button;
class Image;
class KuahRecipe;
class LanguageText;
class Text;

// One recipe in the book's list.
class BrothRecipeEntry : public Component {
public:
    static void Describe(Type<BrothRecipeEntry>& type);

    void Show(Ref<KuahRecipe> recipe);

    Ref<KuahRecipe> assignedRecipe;
    Ref<Button> button, pinButton;
    Ref<SceneObject> pinnedIndicator;

private:
    Ref<Image> icon;
    Ref<LanguageText> recipeNameText, effectDescText;
    Ref<SceneObject> lockedBlocker;
    Ref<Text> lockedRequirementText;
};

// One thing that a recipe asks for.
class UIRecipeEntry : public Component {
public:
    static void Describe(Type<UIRecipeEntry>& type);

    // An empty sprite hides the icon, and an empty id leaves the entry without a name.
    void SetIngredientContent(const Sprite& sprite, int require, const std::string& nameID);
    // Marks the ingredient of that rank among the three of its category.
    void SetTierIcon(int tier);

private:
    Ref<Image> icon;
    Ref<Text> counter;
    Ref<LanguageText> ingredientName;
    Ref<SceneObject> tier1, tier2, tier3;
};

}  // namespace pundo
