#pragma once

#include "engine/scene/Component.h"
#include "game/items/ItemSaveData.h"

namespace pundo {

class BuildItem;
class BusinessStaffBaseClass;

// A place on a shelf for one item, shown as a copy that can be neither picked up nor pushed.
class GeneralStorageRackScript : public Component {
public:
    static void Describe(Type<GeneralStorageRackScript>& type);

    bool IsEmpty() const { return !storedPickable; }
    Ref<SceneObject> StoredPickable() const { return storedPickable; }

    // The player's put, given the held object, and the player's take.
    void PutItem(Ref<SceneObject> item);
    void TakeItem();

    // While a staff member works at the rack, the player can neither put nor take.
    void StaffStartTakingItem();
    void StaffDoneTakingItem();
    // The carried object is left to the staff member.
    void StaffDonePutItem(Ref<SceneObject> item);
    // The member lets the rack go, at the end of its shift, and the player may use it again.
    void ReleaseStaff(Ref<BusinessStaffBaseClass> staff);

    GeneralStorageRackSaveData Save() const;
    void Load(const GeneralStorageRackSaveData& data);

    Ref<SceneObject> staffPos;
    Ref<BusinessStaffBaseClass> reservedStaff;  // not saved

private:
    void OnCreate() override { ShowInteraction(); }
    void Store(const BuildItem& item, const std::string& properties);
    void Clear();
    void ShowInteraction();

    Ref<SceneObject> pickablePos;
    Ref<SceneObject> giveItemInteraction;
    Ref<SceneObject> takeItemInteraction;
    Ref<SceneObject> storedPickable;
};

}  // namespace pundo
