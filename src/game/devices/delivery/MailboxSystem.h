#pragma once

#include <string>
#include <vector>

#include "game/devices/delivery/DeliveryOrder.h"
#include "game/framework/Singleton.h"

namespace pundo {

class AnimationOpenClose;
class GenericAreaBoundaryScript;
class Text;

// Orders that wait to be claimed, and the notice that counts them.
struct Mailbox {
    static void Describe(Type<Mailbox>& type);

    int ContentCount() const { return Count(mailboxContent); }
    void UpdateCounterDisplay() const;
    void SetActiveNotifUI(bool enable);

    std::string mailboxID;
    std::vector<DeliveryOrderPtr> mailboxContent;
    Ref<AnimationOpenClose> uiAnimator;
    Ref<Text> itemCounterDisplay;
    bool _isUIActive = false;
};

// The town's mailboxes. A claim puts a few of the waiting goods into the delivery area, one after another.
class MailboxSystem : public SceneInstance<MailboxSystem> {
public:
    static constexpr const char* MAILBOX_ID = "common-mailbox";
    static constexpr const char* LOOTMAILBOX_ID = "lootcrate-mailbox";
    static constexpr int CLAIM_ITEM_AMOUNT = 5;  // items in each claim

    static void Describe(Type<MailboxSystem>& type);

    bool MailBoxHasContent() const;
    // Null for an unknown id.
    Mailbox* GetMailBox(const std::string& mailboxID);
    bool IsMailboxExist(const std::string& mailboxID) { return GetMailBox(mailboxID) != nullptr; }
    bool IsMailboxEmpty(const std::string& mailboxID);

    // False when there is no such mailbox. Only the loot-crate mailbox shows its notice at once.
    bool AddItemToMailbox(DeliveryOrderPtr order, const std::string& mailboxID);
    void AddItemToMailbox(const std::string& mailboxID, const std::string& itemID, int deliveryDuration = 0,
                          const std::string& itemProp = {});
    void TakeItemFromMailbox(const std::string& mailboxID);
    void RemoveItemFromMailbox(const std::string& mailboxID, const std::string& crateID);
    void CheckForMailboxContent();

    std::vector<DeliveryOrderData> SaveItemOnDelivery() const;
    // Adds to what the mailboxes hold.
    void LoadItemOnDelivery(const std::vector<DeliveryOrderData>& saveData);

private:
    void OnFirstFrame() override;
    void Initialize();
    void AddSavedOrder(const DeliveryOrderData& saved);
    Routine Claim(std::string mailboxID);
    void SpawnDeliveryCrate(DeliveryOrderPtr order);

    std::vector<Mailbox> mailboxes;
    std::vector<SpecialCrate> cratePrefab;  // the normal crate stands in for a packing that has none
    float mailboxDeliveryDelay = 1;         // seconds between two goods
    Ref<GenericAreaBoundaryScript> _cratesSpawnPos;
    RoutineHandle claim;
};

}  // namespace pundo
