#pragma once

#include <vector>
#include "game/framework/Singleton.h"
#include "game/framework/simpleFSM.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/kitchen/broth/KuahIngredient.h"

namespace pundo {

class AnimationOpenClose;
class BuildItem;
class Button;
class IngredientKuahObject;
class KuahRecipe;
class MiniGameKuahInputManager;
class Outline;
class PapanPotong;
class Text;
class UIFloatingKaldu;
class UIMiniGameKuah;
class UIRecipeBook;
enum class BusinessFeatureIDEnum;
enum class TokoBukuTeknikTypeEnum;

// One tray, and what a unit from it costs.
struct KuahIngredientContainer {
    static void Describe(Type<KuahIngredientContainer>& type);

    // The discount is a fraction: 0.2 takes a fifth off the base price.
    void UpdatePrice(float discountFraction);

    Ref<IngredientKuahObject> interaction;
    float basePrice = 0;  // Lp
    float currPrice = 0;  // Lp, after the discount
    bool isUnlocked = false;
};

// The table at which the player cooks broth while the business is closed: choose, slice, set fire and time, cook.
// The ingredients are paid for on cooking, and the broth then waits in the pot until it is taken.
class KuahMiniGameTable : public SceneInstance<KuahMiniGameTable> {
public:
    enum class KuahMiniGameState { Idle, OnGoing };

    static void Describe(Type<KuahMiniGameTable>& type);

    void PrepareMiniGame();
    // Counts the board and the pot together.
    bool AreSlotsFull() const;
    void TakeIngredient(KuahIngredient ingredient);
    void ChangeFireLevel();
    void ChangeCookTimer();
    void StartCook();
    // Empties pot, board and bill. It stays at the table unless told to quit.
    void CancelMinigame(bool isQuitMinigame);
    void TakeAvailableSoup();
    void MoveCamera(int direction);

    // While the board has the view, every press is a chop and nothing else.
    void BeginSlicing();
    void EndSlicing();

    // Null, and 0, when there is no such tray.
    KuahIngredientContainer* GetIngredientContainer(KuahIngredient ingredient);
    float GetPrice(KuahIngredient ingredient);
    void EnableMinigameInteract(bool enable) { minigameInteract->SetActive(enable); }
    // The same, but only while idle.
    void ActiveDeactiveInteraction(bool enable);
    void DisplayStockCounter(bool display);
    bool IsCookedToday() const { return _isCookedToday; }
    void ResetDailyCookingLimit() { _isCookedToday = false; }

    // Slots by technique, trays by rank and prices by the rack.
    void ApplyUpgradeSettings();
    int GetMaxIngredientSlot() const;
    int MixingIngredientsLevel() const;
    // The business days that a broth lasts.
    int GetPotUsageLimit() const;
    KalduTableData Save() const;
    void Load(const KalduTableData& data);

    std::vector<KuahIngredient> ingredientsInPot;
    int maxPotAmount = 5;  // ingredients
    Ref<UIMiniGameKuah> UI;
    Ref<UIRecipeBook> _recipeBook;
    Ref<PapanPotong> papanPotong;
    bool IsPlayerInteracting = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void InitMinigame();
    void OnGoingUpdate();
    void ResetAttempt();
    void SetPlayerAtTable(bool atTable);
    void EnableIngredientsVisual(bool shown);
    void SetBill(float amount);
    Ref<KuahRecipe> FindMatchedRecipe() const;
    void OnFinishCook(Ref<KuahRecipe> recipe);
    void FinishCooking();
    // Makes the recipe's broth the one that waits in the pot, with the days of the current pot.
    void PrepareBroth(Ref<KuahRecipe> recipe);
    void SetBrothWaiting(bool waiting);
    void FlashSign(Ref<AnimationOpenClose> sign);

    void StartKuahMiniGameCamera();
    Routine ActiveMinigameCamera();
    // With activeCam the dialogue camera stays on for the next view.
    Routine DeactivateMinigameCamera(bool activeCam);
    void HandCameraBack(bool activeCam);
    void UpdatePanArrows();

    void FollowUpgrades();
    void HandleTeknikUpgrade(TokoBukuTeknikTypeEnum type, float level, float value);
    void OnFeatureUpgraded(BusinessFeatureIDEnum feature);
    void UpdateUnlockedIngredientsByLevel();
    void UpdatePriceCanvas();

    Ref<KuahRecipe> failedBroth;
    std::vector<KuahIngredientContainer> unlockedIngredients;  // locked ones too
    Ref<SceneObject> minigameCamera;
    Ref<SceneObject> minigameInteract;
    Ref<Collider> availSoupInteract;
    Ref<SceneObject> readyBrothVisual;
    Ref<MiniGameKuahInputManager> inputManager;
    Ref<Outline> olTimer, olKompor;
    Ref<SceneObject> ingredientsInfo;
    Ref<SceneObject> kategoriBahanUI;
    Ref<AnimationOpenClose> thumbsUpAnim, thumbsDownAnim;
    std::vector<float> cameraXPositions;  // metres to the right
    Ref<Button> btnPanLeft, btnPanRight;
    Ref<Text> billText;
    float maxTimeCounter = 20;  // seconds within which a cook counts as fast
    Ref<UIFloatingKaldu> fireInfo, timeInfo;

    // Saved as they were loaded; no rule reads the first three.
    int _unlockedIngredientsLevel = 1;     // an upgrade level
    int _reducePriceIngredientsLevel = 1;  // an upgrade level
    int _kalduUsageLimitLevel = 1;         // an upgrade level
    int _mixingIngredientsLevel = 1;       // an upgrade level

    simpleFSM<KuahMiniGameState> _fsm;
    RoutineHandle cameraChange;
    Ref<BuildItem> readyBrothPickable;
    std::string _loadedBrothID;  // a broth that was waiting when the game was saved
    Vec3 _cameraInitialPos{0};
    int _currentCameraIndex = 0;  // index of the camera
    float _currentTotalBill = 0;  // Lp
    float fastTimeCounter = 0;    // seconds
    int _currFireLevel = 0;       // 1..3 once set
    int _currCookTimer = 0;       // 0 to 3 on the dial; 0 not set
    bool _isCookedToday = false;
    bool _isCounterDisplayed = false;
    bool _isKuahAvailable = false;
};

}  // namespace pundo
