#pragma once

#include <vector>

#include "engine/core/Lists.h"
#include "engine/scene/Component.h"
#include "game/kitchen/orders/OrderTicket.h"

namespace pundo {

class MangkukPundo;
class PickablesScript;
class ServingPos;
enum class BusinessFeatureIDEnum;

// The spots that one tier of the order desk adds.
struct ServingTableTier {
    static void Describe(Type<ServingTableTier>& type);

    std::vector<Ref<ServingPos>> mangkukPos;
};

// Where finished bowls wait, each under its customer's number, until the player or a server takes them.
class ServingTable : public Component {
public:
    static void Describe(Type<ServingTable>& type);

    void InitializeServingTable();
    void UpgradeServingTable(BusinessFeatureIDEnum feature);
    void ResetServingTable();

    // Puts a new bowl of the dish on the first free spot and finishes the ticket, which may be null. False, with
    // nothing changed, when there is no free spot or the dish is no bowl.
    bool ServePundo(Ref<BuildItem> dish, const std::string& property, OrderTicketPtr ticket, bool ignoreProperty);
    // Orders a spoilt bowl again, if its customer is still waiting for it.
    void CreateNewOrder(Ref<MangkukPundo> bowl);

    bool IsTableFull() const { return GetAvailableSpot() == 0; }
    bool HasReadyOrder() const { return ReadyOrderCount() > 0; }
    int ReadyOrderCount() const;
    int GetAvailableSpot() const { return Count(_mangkukPosData) - ReadyOrderCount(); }
    Ref<ServingPos> GetAvailablePos() const;
    // The bowls whose customers are still here.
    std::vector<Ref<SceneObject>> GetReadyOrders() const;
    Ref<SceneObject> GetReadyOrder() const;
    std::vector<Ref<SceneObject>> GetCustomerOrder(bool sortByCustomerNumber, int count) const;

    // Destroys the bowl: the server carries a copy.
    void StaffTakeOrder(Ref<SceneObject> bowl);
    // Keeps the player's hands off the bowls meanwhile.
    void SetUseByStaff(bool useByStaff);

    Ref<SceneObject> staffPos;
    Ref<SceneObject> readySign;  // shown over the table while a bowl waits on it, to be seen from across the stall

private:
    void ShowReadySign();
    void SycnToUgpradeManager();
    void ResetAllPos();
    void RegisterMangkukPos(int tierIndex);
    void StandOnSpot(Ref<ServingPos> spot, Ref<PickablesScript> item, Ref<MangkukPundo> bowl);
    void OnPickedUp(Ref<ServingPos> spot, Ref<PickablesScript> item);
    void RemoveFromServingTable(Ref<ServingPos> spot, PickablesScript& item);

    int tier = -1;  // upgrade tier, -1 before it is set
    std::vector<ServingTableTier> tableTier;
    OrderedMap<Ref<ServingPos>, Ref<SceneObject>> _mangkukPosData;
};

}  // namespace pundo
