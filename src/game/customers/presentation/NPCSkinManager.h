#pragma once

#include "game/customisation/skins/SkinManagerBase.h"
#include "game/staff/StaffTypeEnum.h"

namespace pundo {

// The clothes that the staff own together, and what each kind of them wears.
class NPCSkinManager : public Manager<NPCSkinManager, SkinManagerBase> {
public:
    struct NPCSkinData {
        static void Describe(Type<NPCSkinData>& type);

        SkinModelTypeEnum _npcSkinModelType = SkinModelTypeEnum::Mivo;
        SkinItems _defaultSkinItems;
        EquippedSkinsData _equippedSkinsData;
    };

    static void Describe(Type<NPCSkinManager>& type);
    // Calls back once the saved outfits are on; at once if they already are.
    static void WaitUntilInitialize(Callback<> callback);
    static StaffTypeEnum GetConvertedStaffType(SkinModelTypeEnum skinModelType);
    static SkinModelTypeEnum GetConvertedSkinModelType(StaffTypeEnum staffType);

    // With changeWardrobe, whoever wears it goes back to the default for that slot.
    void RemoveSkin(const std::string& id, bool changeWardrobe, bool isSave);
    const std::vector<std::string>& GetAllUnlockSkinAllNPC() const { return UnlockedList(); }

    const std::vector<NPCSkinData>& ListNPCSkinData() const { return _listNPCSkinData; }
    // Each of these gives nothing for a kind without a record. Of two records, the first counts.
    NPCSkinData* GetNPCSkinData(SkinModelTypeEnum skinModelType);
    EquippedSkinsData* GetEquippedSkinData(SkinModelTypeEnum skinModelType);
    Ref<PlayerSkinItem> GetDefaultSkin(SkinModelTypeEnum skinModelType, PlayerSkinItemType slot);
    Ref<PlayerSkinItem> GetEquippedSkinItem(SkinModelTypeEnum skinModelType, PlayerSkinItemType slot);
    std::vector<std::string> GetEquippedSkinIds(SkinModelTypeEnum skinModelType);
    // As they are saved.
    std::vector<std::string> GetAllEquippedSkinIds() const;

    // Replace the whole outfit of one kind, or of all.
    void WardrobeSkinChanged(SkinModelTypeEnum skinModelType, const Outfit& skinList, bool writeSave);
    void AllNPCWardrobeSkinChanged(const Outfit& skinList, bool writeSave);
    // Fills every kind's empty slots with its defaults.
    void CheckNull();

private:
    std::vector<std::string>& UnlockedList() const override;
    void LoadData() override;
    // On the kind that the item is made for.
    void Wear(Ref<PlayerSkinItemData> item);
    bool TakeOff(Ref<PlayerSkinItem> item);

    std::vector<NPCSkinData> _listNPCSkinData;
};

}  // namespace pundo
