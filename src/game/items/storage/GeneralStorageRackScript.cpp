/*
 * Holds one item on a rack and passes it between the player, the restocker and the saved game.
 * What moves is the item's definition and its properties as a string: Store builds a fresh copy
 * from them, and Clear destroys it again. Both finish by updating which interaction is offered. A
 * staff member can reserve the rack, and the reservation ends with ReleaseStaff or when the rack
 * is cleared.
 */
#include "game/items/storage/GeneralStorageRackScript.h"

#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/ItemLayers.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/staff/StaffWork.h"
#include "game/staff/kinds/RestockerStaff.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void GeneralStorageRackScript::Describe(Type<GeneralStorageRackScript>& type) {
    using Self = GeneralStorageRackScript;
    type.Field("pickablePos", &Self::pickablePos).Required();
    type.Field("giveItemInteraction", &Self::giveItemInteraction).Required();
    type.Field("takeItemInteraction", &Self::takeItemInteraction).Required();
    type.Field("staffPos", &Self::staffPos);
    type.Operation("PutItem", &Self::PutItem);
    type.Operation("TakeItem", &Self::TakeItem);
}

void GeneralStorageRackScript::PutItem(Ref<SceneObject> item) {
    const Ref<BuildItem> definition = PickablesScript::ItemOf(item);
    if (!definition || !IsEmpty()) return;
    // It could not leave the hand, and would then be in both places.
    if (definition->isNotDestroyable) return Refuse("rack-cant-store-item");
    // The properties are read and the copy is made before the next line destroys the held item.
    Store(*definition, ItemPropertiesUtility::Read(item));
    PlayerScript::Instance()->pickupScript->DestroyCurrHeldItem();
    // Asked after Store, so the rack already holds the item.
    StaffWork::AskRestocker();
    PlaySFX("Place");
}

void GeneralStorageRackScript::TakeItem() {
    if (IsEmpty()) return;
    const Ref<PickupPlaceScript> hands = PlayerScript::Instance()->pickupScript;
    // The item goes into the selected hand slot, which therefore has to be free.
    if (hands->GetCurrHeldItem()) return Refuse("popup-need-empty-hand");
    // Taken down now, because Clear destroys the object these values are read from.
    const ItemDataRuntime item{.ItemData = PickablesScript::ItemOf(storedPickable),
                               .ItemProperties = ItemPropertiesUtility::Read(storedPickable)};
    InventoryManager::Instance()->AddItemToSlot(item, hands->CurrSelectedItemIdx(), InventoryTypeEnum::Hand,
                                                ItemSourceChangeEnum::System);
    // Looked up before Clear, which drops the reservation. The restocker is told afterwards, when
    // the rack is already empty.
    const Ref<RestockerStaff> restocker = StaffWork::RestockerOf(*this);
    Clear();
    if (restocker) restocker->CancelWalkRack();
    PlaySFX("Pickup");
}

void GeneralStorageRackScript::StaffStartTakingItem() {
    // Hides both interactions while the staff member is at work. ShowInteraction brings one back,
    // through Clear at the end or ReleaseStaff if the work is broken off.
    giveItemInteraction->SetActive(false);
    takeItemInteraction->SetActive(false);
}

void GeneralStorageRackScript::StaffDoneTakingItem() {
    if (IsEmpty()) return;
    if (const Ref<RestockerStaff> restocker = StaffWork::RestockerOf(*this)) {
        // The restocker gets the definition and properties, not the object, which Clear is about
        // to destroy.
        restocker->DoneTakingRack(PickablesScript::ItemOf(storedPickable), ItemPropertiesUtility::Read(storedPickable));
    }
    Clear();
}

void GeneralStorageRackScript::StaffDonePutItem(Ref<SceneObject> item) {
    if (const Ref<BuildItem> definition = PickablesScript::ItemOf(item))
        Store(*definition, ItemPropertiesUtility::Read(item));
    // Told even when the item had no definition and nothing was stored.
    if (const Ref<RestockerStaff> restocker = StaffWork::RestockerOf(*this)) restocker->DonePutItemRack();
}

void GeneralStorageRackScript::ReleaseStaff(Ref<BusinessStaffBaseClass> staff) {
    // Ignores anyone but the holder, so a late call cannot drop a reservation that has passed to
    // someone else.
    if (reservedStaff != staff) return;
    reservedStaff = nullptr;
    ShowInteraction();
}

GeneralStorageRackSaveData GeneralStorageRackScript::Save() const {
    if (IsEmpty()) return {};
    return {PickablesScript::ItemOf(storedPickable)->itemID, ItemPropertiesUtility::Read(storedPickable)};
}

void GeneralStorageRackScript::Load(const GeneralStorageRackSaveData& data) {
    // If no definition is found for the id, the rack is left as it is.
    if (const Ref<BuildItem> item = DataManager::Instance()->GetBuildItemData(data.itemId))
        Store(*item, data.properties);
}

// The copy is made in the open and then moved, so that it wakes even when the rack's room is still shut.
void GeneralStorageRackScript::Store(const BuildItem& item, const std::string& properties) {
    // The rack must be empty by now, as the old reference is overwritten without destroying its
    // object.
    storedPickable = Instantiate(item.Prefab(), pickablePos->Position(), pickablePos->Rotation());
    if (!properties.empty()) ItemPropertiesUtility::Write(storedPickable, properties);
    storedPickable->SetParent(pickablePos);
    // Set after parenting, so that the copy has a scale of 1 relative to its holder.
    storedPickable->SetLocalScale(Vec3(1));
    storedPickable->SetLayer(ItemLayers::kRack);
    // A kinematic body is not moved by gravity or collisions, so the item stays in place. A prefab
    // may lack a body, but it must have the PickablesScript used below.
    if (const auto body = storedPickable->Get<RigidBody>()) body->SetKinematic(true);
    storedPickable->Get<PickablesScript>()->SetEnabled(false);
    ShowInteraction();
}

void GeneralStorageRackScript::Clear() {
    // The field is emptied before Destroy runs, and ShowInteraction then offers giving again.
    // RackEmptied comes last, when the rack is both empty and unreserved.
    Destroy(std::exchange(storedPickable, {}));
    reservedStaff = nullptr;
    ShowInteraction();
    StaffWork::RackEmptied(this);
}

void GeneralStorageRackScript::ShowInteraction() {
    // Exactly one of the two is active after this: giving on an empty rack, taking on a full one.
    giveItemInteraction->SetActive(IsEmpty());
    takeItemInteraction->SetActive(!IsEmpty());
}

}  // namespace pundo
