#pragma once

#include "game/customisation/skins/SkinManagerBase.h"

namespace pundo {

// The clothes that the player owns and wears.
class PlayerSkinManager : public Manager<PlayerSkinManager, SkinManagerBase> {
public:
    static void Describe(Type<PlayerSkinManager>& type);
    // Calls back once the saved outfit is on; at once if it already is.
    static void WaitUntilInitialize(Callback<> onFinishedInitialized);

    EquippedSkinsData& GetEquippedSkinsData() { return _equippedSkinsData; }
    std::string EquippedSkinColorID() const { return _equippedSkinsData.EquippedSkinColorID(); }
    std::vector<std::string> GetEquippedSkinIds() const { return _equippedSkinsData.GetListEquippedSkinID(); }
    const std::vector<std::string>& GetAllUnlockSkin() const { return UnlockedList(); }
    Ref<PlayerSkinItem> GetDefaultSkin(PlayerSkinItemType skinType) const;
    // Replaces the whole outfit, the colour too.
    void WardrobeSkinChanged(const Outfit& skinList, bool writeSave);

private:
    std::vector<std::string>& UnlockedList() const override;
    void LoadData() override;

    SkinItems defaultSkinItems;
    EquippedSkinsData _equippedSkinsData;
};

}  // namespace pundo
