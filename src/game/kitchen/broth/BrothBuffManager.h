#pragma once

#include <optional>
#include "game/framework/Singleton.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/kitchen/broth/KuahRecipe.h"

namespace pundo {

class BrothData;

// The one broth in the stall's pot, and the business days that it has left.
class BrothBuffManager : public SceneInstance<BrothBuffManager> {
public:
    static constexpr int kMaxDays = 99;  // days

    static void Describe(Type<BrothBuffManager>& type);

    bool IsAnyBuffActive() const { return HasEffect() && !activeRecipeID.value_or("").empty(); }
    bool IsLastUsage() const { return IsAnyBuffActive() && remainingDays < 2; }
    bool IsSpecificBuffActive(bool (KalduEffect::*effectCheck)() const) const {
        return HasEffect() && (*activeEffect.*effectCheck)();
    }

    // Factors, which are 1 without a broth.
    float GetTipMultiplier() const { return Effect().tipMultiplier; }
    float GetPatienceBonus() const { return 1 + Effect().patienceBonus; }
    float GetTimeReductionBonus() const { return 1 - Effect().timeReduction; }
    // Amounts, which are 0 without one.
    float GetXpBonus() const { return Effect().xpBonus; }
    float GetRatingBonus() const { return Effect().ratingBonus; }

    int GetBrothRemainingDays() const { return remainingDays; }
    Sprite GetCurrentBuffIcon() const;
    Ref<BuildItem> GetCurrentBrothBuildItem() const;

    // Uses up the held item, unless another broth is in the pot.
    void ApplyBroth(const BrothData& data);
    void RemoveBroth();
    void OnBusinessClosed();
    void OnNewDay() const { RefreshUI(); }
    void RefreshUI(bool useAnimate = false) const;

    BuffSaveData Save() const { return {activeRecipeID.value_or(""), remainingDays}; }
    void Load(const BuffSaveData& data);

    std::optional<std::string> activeRecipeID;  // none until the save is loaded, and empty without a broth

private:
    bool HasEffect() const { return remainingDays > 0 && activeEffect; }
    KalduEffect Effect() const { return IsAnyBuffActive() ? *activeEffect : KalduEffect(); }
    void RestoreEffectFromID(const std::string& recipeID);

    Sprite buffTipIcon, buffPatienceIcon, buffEXPRatingIcon, buffAllIcon;
    int remainingDays = 0;  // days
    std::optional<KalduEffect> activeEffect;
};

}  // namespace pundo
