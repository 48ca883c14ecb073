/*
 * Keeps delivery orders in named mailboxes until the player claims them, then turns them into
 * goods in the delivery area. Orders given by item id and orders from a save share one path that
 * builds the order and appends it; ready-made orders are appended directly. A claim is a timed
 * routine that takes orders from the front, so the oldest leaves first, and one routine handle
 * serves all mailboxes. Spawning needs the position that is fetched once the DeliverySystem is
 * initialized. The file also registers the mailboxes' saved section and their answer to the
 * tutorial tip.
 */
#include "game/devices/delivery/MailboxSystem.h"

#include "engine/ui/Text.h"
#include "game/devices/delivery/DeliveryCrate.h"
#include "game/devices/delivery/DeliveryOrderData.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/utility/GenericAreaBoundaryScript.h"
#include "game/items/definitions/BuildItem.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/TutorialNotifier.h"

namespace pundo {
namespace {

constexpr float kFirstGoodsDelay = 0.25f;  // seconds

}  // namespace

void Mailbox::Describe(Type<Mailbox>& type) {
    type.Field("mailboxID", &Mailbox::mailboxID).Required();
    type.Field("uiAnimator", &Mailbox::uiAnimator).Required();
    type.Field("itemCounterDisplay", &Mailbox::itemCounterDisplay).Required();
}

void Mailbox::UpdateCounterDisplay() const {
    itemCounterDisplay->SetText(std::to_string(ContentCount()));
}

void Mailbox::SetActiveNotifUI(bool enable) {
    // Runs before the early return, because the count can change while the notice stays open or
    // closed.
    UpdateCounterDisplay();
    if (enable == _isUIActive) return;
    _isUIActive = enable;
    enable ? uiAnimator->ButtonAnimationOpen() : uiAnimator->ButtonAnimationClose();
}

void MailboxSystem::Describe(Type<MailboxSystem>& type) {
    type.Field("mailboxes", &MailboxSystem::mailboxes);
    type.Field("cratePrefab", &MailboxSystem::cratePrefab);
    type.Field("mailboxDeliveryDelay", &MailboxSystem::mailboxDeliveryDelay);
    type.Operation("TakeItemFromMailbox", &MailboxSystem::TakeItemFromMailbox);
}

void MailboxSystem::OnFirstFrame() {
    // Initialize reads the spawn area from the DeliverySystem, so it has to wait for that system;
    // until then _cratesSpawnPos is unset.
    DeliverySystem::WaitUntilInitialize({this, &MailboxSystem::Initialize});
}

void MailboxSystem::Initialize() {
    _cratesSpawnPos = DeliverySystem::Instance()->CratesSpawnPos();
    CheckForMailboxContent();
}

bool MailboxSystem::MailBoxHasContent() const {
    // The projection yields each mailbox's count, and any count other than zero reads as true.
    return std::ranges::any_of(mailboxes, &Mailbox::ContentCount);
}

Mailbox* MailboxSystem::GetMailBox(const std::string& mailboxID) {
    return FindBy(mailboxes, &Mailbox::mailboxID, mailboxID);
}

bool MailboxSystem::IsMailboxEmpty(const std::string& mailboxID) {
    const Mailbox* mailbox = GetMailBox(mailboxID);
    return !mailbox || mailbox->mailboxContent.empty();
}

bool MailboxSystem::AddItemToMailbox(DeliveryOrderPtr order, const std::string& mailboxID) {
    Mailbox* mailbox = GetMailBox(mailboxID);
    if (!mailbox) return false;
    mailbox->mailboxContent.push_back(std::move(order));
    // The other mailboxes keep their old notice and counter until CheckForMailboxContent or a
    // removal refreshes them.
    if (mailboxID == LOOTMAILBOX_ID) mailbox->SetActiveNotifUI(true);
    return true;
}

void MailboxSystem::AddItemToMailbox(const std::string& mailboxID, const std::string& itemID, int deliveryDuration,
                                     const std::string& itemProp) {
    // The record is filled by position, and its order differs from that of the parameters: item id
    // first, then mailbox id.
    AddSavedOrder({itemID, mailboxID, itemProp, deliveryDuration});
}

void MailboxSystem::AddSavedOrder(const DeliveryOrderData& saved) {
    const Mailbox* mailbox = GetMailBox(saved.mailboxID);
    if (!mailbox) return;
    // The count is taken before the order is appended: 0 for the first order in an empty mailbox,
    // 1 for the next. A record that yields no order is dropped.
    if (const auto order = DeliveryOrder::FromSave(saved, mailbox->ContentCount()))
        AddItemToMailbox(order, saved.mailboxID);
}

void MailboxSystem::TakeItemFromMailbox(const std::string& mailboxID) {
    // Has to precede the empty check, since IsMailboxEmpty is also true for an unknown id and
    // would hide the error behind a notice.
    if (!IsMailboxExist(mailboxID)) return Log::Error("Mailbox with ID : {} not found!", mailboxID);
    if (IsMailboxEmpty(mailboxID)) return Refuse("ui-top-popup-mailbox-empty");
    // A claim running on one mailbox also blocks claims on the others.
    if (claim.IsRunning()) return Refuse("ui-top-popup-item-is-being-send");
    claim = StartRoutine(Claim(mailboxID));
    PlaySFX("Laci Kasir");
}

// The id is taken by value because the routine outlives the call that starts it; a reference could
// dangle after the first wait.
Routine MailboxSystem::Claim(std::string mailboxID) {
    // Emptiness is checked anew each round. With seven orders and a delay of 1 second, goods
    // appear after 0.25, 1.25, 2.25, 3.25 and 4.25 seconds, and two orders stay for the next
    // claim.
    for (int spawned = 0; spawned < CLAIM_ITEM_AMOUNT && !IsMailboxEmpty(mailboxID); ++spawned) {
        co_await Seconds(spawned == 0 ? kFirstGoodsDelay : mailboxDeliveryDelay);
        // Copies the pointer, as the removal below shifts the vector and a reference to its front
        // would then name the next order.
        const DeliveryOrderPtr order = GetMailBox(mailboxID)->mailboxContent.at(0);
        SpawnDeliveryCrate(order);
        RemoveItemFromMailbox(mailboxID, order->crateID);
    }
}

void MailboxSystem::SpawnDeliveryCrate(DeliveryOrderPtr order) {
    // Read before the order is moved into AdoptOrder below, which leaves this pointer unusable.
    // For NonCrate the crate stays null and is passed on that way.
    const CrateType packing = order->item->deliveryCrateType;
    Ref<DeliveryCrate> crate;
    if (packing != CrateType::NonCrate) {
        crate = SpecialCrate::Find(cratePrefab, packing);
        if (!crate) crate = SpecialCrate::Find(cratePrefab, CrateType::NormalCrate);
    }
    DeliverySystem::Instance()->AdoptOrder(std::move(order), crate, _cratesSpawnPos->GetRandomPosWithinBoundary());
}

void MailboxSystem::RemoveItemFromMailbox(const std::string& mailboxID, const std::string& crateID) {
    Mailbox* mailbox = GetMailBox(mailboxID);
    if (!mailbox) return;
    auto& content = mailbox->mailboxContent;
    const auto found = std::ranges::find(content, crateID, &DeliveryOrder::crateID);
    if (found != content.end()) content.erase(found);
    // Needed for a partial removal, because SetActiveNotifUI, which also updates the counter, is
    // called only once the mailbox is empty.
    mailbox->UpdateCounterDisplay();
    if (content.empty()) mailbox->SetActiveNotifUI(false);
}

void MailboxSystem::CheckForMailboxContent() {
    for (Mailbox& mailbox : mailboxes) mailbox.SetActiveNotifUI(mailbox.ContentCount() > 0);
}

std::vector<DeliveryOrderData> MailboxSystem::SaveItemOnDelivery() const {
    std::vector<DeliveryOrderData> saveData;
    for (const Mailbox& mailbox : mailboxes) {
        // Keeps the order within each mailbox, so after loading the oldest is still claimed first.
        for (const DeliveryOrderPtr& order : mailbox.mailboxContent)
            saveData.push_back(order->ToSave(mailbox.mailboxID));
    }
    return saveData;
}

void MailboxSystem::LoadItemOnDelivery(const std::vector<DeliveryOrderData>& saveData) {
    for (const DeliveryOrderData& saved : saveData) AddSavedOrder(saved);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "mailbox",
    .load =
        [](OfflineDataManager& save) {
            if (const auto mail = MailboxSystem::Existing())
                mail->LoadItemOnDelivery(save.Part<DeliveriesSaved>().mailboxOrderDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a mailbox system the list already in the save is left as it is, not
            // overwritten with an empty one.
            if (auto mail = MailboxSystem::Existing())
                save.Part<DeliveriesSaved>().mailboxOrderDataList = mail->SaveItemOnDelivery();
        },
});

// The mailbox's tip waits while there is nothing in the mailboxes (ui/tips/TutorialNotifier.h).
[[maybe_unused]] const bool answers = TutorialNotifier::AnswerEmptyMailboxes([] {
    const auto mail = MailboxSystem::Existing();
    // False when there is no mailbox system, so only mailboxes that exist and are empty count as
    // empty.
    return mail && !mail->MailBoxHasContent();
});

}  // namespace

}  // namespace pundo
