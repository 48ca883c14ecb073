/*
 * Holds the player's current outfit between the saved game, the wardrobe and the character in the
 * scene. LoadData builds it from saved ids or from the defaults, and WardrobeSkinChanged replaces
 * it and passes it on to the player. Both end with FillGaps, so what is read afterwards is already
 * completed. The section at the end copies the ids back when the game is saved.
 */
#include "game/customisation/skins/PlayerSkinManager.h"

#include "game/framework/menu/MainMenuManager.h"
#include "game/items/DataManager.h"
#include "game/player/PlayerScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void PlayerSkinManager::Describe(Type<PlayerSkinManager>& type) {
    type.Field("defaultSkinItems", &PlayerSkinManager::defaultSkinItems);
}

void PlayerSkinManager::WaitUntilInitialize(Callback<> onFinishedInitialized) {
    Instance()->CallWhenInitialized(std::move(onFinishedInitialized));
}

// This is the save manager's own list by reference, so a change made through it is at once part of
// the data to save.
std::vector<std::string>& PlayerSkinManager::UnlockedList() const {
    return OfflineDataManager::Instance()->playerUnlockedCosmetics;
}

void PlayerSkinManager::LoadData() {
    const Ref<DataManager> registry = DataManager::Instance();
    UnlockDefaults(registry->PlayerGetAllSkinData());

    const std::vector<std::string>& saved = OfflineDataManager::Instance()->playerEquippedCosmetics;
    for (const std::string& id : saved) _equippedSkinsData.Wear(registry->PlayerGetSkinData(id));
    if (saved.empty()) {
        // FillGaps alone would not do here, as it adds only the three parts; wearing the defaults
        // one by one lets a default costume in too.
        for (const Ref<PlayerSkinItem>& item : defaultSkinItems) _equippedSkinsData.Wear(item);
    }
    _equippedSkinsData.FillGaps(defaultSkinItems);
}

Ref<PlayerSkinItem> PlayerSkinManager::GetDefaultSkin(PlayerSkinItemType skinType) const {
    return FirstForSlot(defaultSkinItems, skinType);
}

void PlayerSkinManager::WardrobeSkinChanged(const Outfit& skinList, bool writeSave) {
    // Starting from nothing means that a part missing from skinList falls back to its default and
    // does not keep what was worn.
    _equippedSkinsData = {};
    for (const Ref<PlayerSkinItemData>& item : skinList) _equippedSkinsData.Wear(item);
    _equippedSkinsData.FillGaps(defaultSkinItems);
    if (const auto player = PlayerScript::Existing())
        player->WardrobeSkinChanged(SkinModelTypeEnum::Player, EquippedSkinColorID(), GetEquippedSkinIds());
    if (writeSave) SaveData();
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "player-skins",
    .gather =
        [](OfflineDataManager& save) {
            // The list of unlocked skins is the save manager's own already.
            if (MainMenuManager::HasInstance()) return;
            // Until the manager has loaded, its outfit is still empty, and gathering it would
            // replace the saved ids with an empty list.
            if (const auto skins = PlayerSkinManager::Existing(); skins && skins->HasInitialized()) {
                save.playerEquippedCosmetics = skins->GetEquippedSkinIds();
            }
        },
});

}  // namespace

}  // namespace pundo
