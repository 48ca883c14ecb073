#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/kitchen/assembling/BaseAssemblingSystem.h"
#include "game/kitchen/bowl/BowlContent.h"
#include "game/kitchen/orders/OrderTicket.h"
#include "game/kitchen/station/ClickTargets.h"

namespace pundo {

class MangkukPundo;
class ServingTable;
class UIPundoAssembling;
enum class BusinessFeatureIDEnum;

// What a share of a stock came to.
struct TakenStock {
    bool taken = false;
    Ref<BuildItem> stockItem;  // the pack that holds this ingredient
    int amount = 0;            // portions
};

// The soup cart: its stocks, the mini-game in which the player fills a bowl, and the same work done by a cook.
// It is reached through PundoSystem. Its bowls, stocks and orders each have a source file of their own.
class PundoAssemblingSystem : public BaseAssemblingSystem<BuildItem> {
public:
    static constexpr int MAX_ASSEMBLING_TABLE_LEVEL = 7;         // levels
    static constexpr float CAMERA_TWEEN_DUR = 0.75f;             // seconds
    static constexpr float INGREDIENT_INDICATOR_HIDE_DELAY = 2;  // seconds

    static void Describe(Type<PundoAssemblingSystem>& type);

    // Load comes first: its stocks go into the trays when the station is set up.
    void Load(const PundoAssemblingTableData& data) { stockCounters = data; }
    PundoAssemblingTableData Save() const { return stockCounters; }
    void InitializeSystem();

    // The mini-game
    void InteractAssembling();
    void StartAssembling();
    void ConfirmAssembling();
    void ResetAssembling();
    void QuitAssembling();
    int MaxPundoBowlIngredientSlot() const;
    void EnableBowl(bool enable);
    bool IsBowlAvailable() const { return BowlAvailable; }
    void EnableMinigameInteract(bool enable) { assemblingInteraction->SetActive(enable); }
    void ShowIngredientIndicator();
    void HideIngredientIndicator(bool useDelay);

    // Its clicks, and what the bowl and the recipe guide report
    void TakeMangkuk();
    void AddIngredient(Ref<BuildItem> ingredient, Vec3 ingredientPos);
    void AddBroth();
    void EnableIngredientInteraction(bool value);
    void EnableIngredientInteraction(bool value, PundoIngredientObject::IngredientType type);
    void EnableIngredientInteraction(Ref<BuildItem> ingredient, bool value);
    void CheckForAssemblingActionButtonState();
    void ResetBowlContentDisplay();
    void ActiveInteractionOutline(const std::vector<Ref<BuildItem>>& items);
    void ForceDeactivateOutlines();
    void ForceDeactivateOutlines(Ref<BuildItem> target);
    Ref<MangkukPundo> WorkingBowl() const { return _pundoBowl; }

    // Orders
    // The dish fits into a bowl.
    bool CanOrderBeMade(Ref<BuildItem> order) const;
    // There is stock for one bowl of it.
    bool CanAssembleOrder(Ref<BuildItem> order) const;
    // A cook's work: serves the tickets in turn, and answers false at the first that cannot be served.
    bool AutoAssemble(std::vector<OrderTicketPtr> orders);

    // Stocks
    // Null when the cart has no such ingredient.
    Ingredient* GetIngredient(Ref<BuildItem> ingredient);
    const Ingredient* GetIngredient(Ref<BuildItem> ingredient) const;
    void AddIngredientStock(Ref<BuildItem> ingredient, int amount);
    void TakeIngredientStock(Ref<BuildItem> ingredient, int amount);
    // The percentage is of what the station holds of that ingredient, 0 to 100.
    TakenStock TakeStock(Ref<BuildItem> ingredient, float amountPercentage);
    void ReturnIngredient(const BowlContent& content);
    void RestockIngredient(Ref<SceneObject> stockObject);
    void StaffRestockIngredient(Ref<SceneObject> stockObject);
    void TUTORIAL_RefillStock();
    void UpdateIngredientCount(Ref<BuildItem> ingredient);
    void CheckForIngredientStatus();

    // All of the unlocked stocks are empty, or at least one is.
    bool IsIngredientOutOfStock() const;
    bool IsSomeIngredientOutOfStock() const;
    bool IsIngredientStockAvailable(Ref<BuildItem> ingredient, int amount = 0) const;
    bool IsIngredientMaxedStock(Ref<BuildItem> ingredient) const;
    std::vector<Ref<BuildItem>> AnyIngredientNotMaxedStock() const;
    // The stock as it is saved, and as it lies in the tray. They differ only for a locked ingredient.
    int GetIngredientStock(Ref<BuildItem> ingredient) const;
    int GetCurrentIngredientStock(Ref<BuildItem> ingredient) const;
    Ref<BuildItem> GetIngredientStockItem(Ref<BuildItem> ingredient) const;

    Ref<UIPundoAssembling> minigameUI;
    Ref<ServingTable> servingTable;
    Event<Ref<BuildItem>> onIngredientStockChange;
    bool IsPlayerInteracting = false;
    bool IsUsedByStaff = false;
    bool BowlAvailable = true;

private:
    void OnFrame() override;

    // The text id of what keeps the player from starting; empty when nothing does.
    std::string StartRefusal() const;
    // Puts the working bowl's dish on the serving table and empties the bowl. If the table does not take it, the
    // ingredients go back to stock and no gas is used.
    bool ServeWorkingBowl(OrderTicketPtr ticket, bool readyMadeLook);
    bool CookOrder(const OrderTicketPtr& ticket);
    void ContinueAfterServing();
    void QuitFromAssembling();
    void EnableMinigameInput(bool enable);
    Routine ActiveMinigameCamera(Ref<SceneObject> camera);
    void DeactivateMinigameCamera(Ref<SceneObject> camera);

    Ref<MangkukPundo> GetMangkukPundo();
    void PutBolwToPile(Ref<MangkukPundo> bowl);
    void StaffTakeMangkuk();
    void OnMangkukLanded();
    void ResetMangkukInteraction(bool useMangkukAnimation);
    void PutBowlToCahce(Ref<MangkukPundo> bowl, bool animate);
    void EnableMangkukInteract(bool enable) { takeMangkukInteract->EnableInteraction(enable); }
    void EnableBrothInteract(bool enable) { brothInteract->EnableInteraction(enable); }
    void SetIngredientInteractable();
    bool IsBowContainEnoughIngredient(const MangkukPundo& bowl, Ref<BuildItem> ingredient) const;
    void CheckForActivateIngredientOutline();

    void SetIngredientMaxStock();
    void SetAllIngredientStock();
    void UpgradeAssemblingTable(BusinessFeatureIDEnum feature);
    void AddIngredientStock(Ingredient& record, int amount);
    void TakeIngredientStock(Ingredient& record, int amount);
    void OnStockChanged(const Ingredient& record);
    // The unlocked record that a pack refills; null when there is none.
    Ingredient* RecordRefilledBy(Ref<SceneObject> stockObject);
    void SetActiveIngredientInteraction();
    void SetActiveIngredientInteraction(const Ingredient& record);

    int level = 0;                              // the cart's tier
    std::vector<Ref<MangkukPundo>> pundoBowls;  // the reserve: first in, first out
    Ref<SceneObject> bowlDefaultPosition;
    Ref<SceneObject> bowlAssemblePosition;
    Ref<SceneObject> bowlServePosition;
    Ref<SceneObject> bowlCacheRoot;
    Ref<SceneObject> bowlStack;
    float bowlJumpPower = 0.5f;  // metres at the top of its arc
    Ref<MangkukObjectInteract> takeMangkukInteract;
    Ref<BrothIngredientInteract> brothInteract;
    Ref<SceneObject> gerobakItemBlocker;
    Ref<SceneObject> allBrothInteraction;
    std::vector<int> maxBowlIngredientSlot;  // by the level of the cooking technique
    std::vector<int> maxIngredientStock;     // by the cart's tier
    std::vector<Ref<BuildItem>> ingredientStock;

    PundoAssemblingTableData stockCounters;
    bool _hasTakeMangkuk = false;  // the working bowl has landed
    Ref<MangkukPundo> _pundoBowl;
    Ref<MangkukPundo> _mangkukOnPile;
    bool _ingredientIndcatorShown = true;
    Tween indicatorHide;
    Tween cameraReturn;
};

}  // namespace pundo
