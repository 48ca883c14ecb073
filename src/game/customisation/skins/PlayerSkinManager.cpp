#include "game/customisation/skins/PlayerSkinManager.h"

#include "game/framework/DataManager.h"
#include "game/player/PlayerScript.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void PlayerSkinManager::Describe(Type<PlayerSkinManager>& type) {
    type.Field("defaultSkinItems", &PlayerSkinManager::defaultSkinItems);
}

void PlayerSkinManager::WaitUntilInitialize(Callback<> onFinishedInitialized) {
    Instance()->CallWhenInitialized(std::move(onFinishedInitialized));
}

std::vector<std::string>& PlayerSkinManager::UnlockedList() const {
    return OfflineDataManager::Instance()->playerUnlockedCosmetics;
}

void PlayerSkinManager::LoadData() {
    const Ref<DataManager> registry = DataManager::Instance();
    UnlockDefaults(registry->PlayerGetAllSkinData());

    const std::vector<std::string>& saved = OfflineDataManager::Instance()->playerEquippedCosmetics;
    for (const std::string& id : saved) _equippedSkinsData.Wear(registry->PlayerGetSkinData(id));
    if (saved.empty()) {
        for (const Ref<PlayerSkinItem>& item : defaultSkinItems) _equippedSkinsData.Wear(item);
    }
    _equippedSkinsData.FillGaps(defaultSkinItems);
}

Ref<PlayerSkinItem> PlayerSkinManager::GetDefaultSkin(PlayerSkinItemType skinType) const {
    return FirstForSlot(defaultSkinItems, skinType);
}

void PlayerSkinManager::WardrobeSkinChanged(const Outfit& skinList, bool writeSave) {
    _equippedSkinsData = {};
    for (const Ref<PlayerSkinItemData>& item : skinList) _equippedSkinsData.Wear(item);
    _equippedSkinsData.FillGaps(defaultSkinItems);
    if (const auto player = PlayerScript::Existing())
        player->WardrobeSkinChanged(SkinModelTypeEnum::Player, EquippedSkinColorID(), GetEquippedSkinIds());
    if (writeSave) SaveData();
}

}  // namespace pundo
