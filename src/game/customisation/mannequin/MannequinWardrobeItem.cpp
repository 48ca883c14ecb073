/*
 * Shows a costume's wearer, name and price over a mannequin and sells it. Startup waits for the
 * game to initialise, then draws the label and subscribes to staff and language changes. The
 * component stores neither ownership nor hiring: each refresh asks the skin and staff managers,
 * then sets the label and the interact object from the answers. A purchase charges first, unlocks
 * second and refreshes last.
 */
#include "game/customisation/mannequin/MannequinWardrobeItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customers/presentation/NPCSkinManager.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/NPCIconData.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/DataManager.h"
#include "game/items/interaction/kinds/GenericInteractEventScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffManager.h"

namespace pundo {

void UIMannequin::Describe(Type<UIMannequin>& type) {
    type.Field("_npcIconIMG", &UIMannequin::_npcIconIMG).Required();
    type.Field("_npcNameTMP", &UIMannequin::_npcNameTMP).Required();
    type.Field("_costumeNameTMP", &UIMannequin::_costumeNameTMP).Required();
    type.Field("_costumeCostTMP", &UIMannequin::_costumeCostTMP).Required();
    type.Field("_purchasedGO", &UIMannequin::_purchasedGO).Required();
    type.Field("_lockedGroup", &UIMannequin::_lockedGroup).Required();
    type.Field("_lockedDescTMP", &UIMannequin::_lockedDescTMP).Required();
}

void MannequinWardrobeItem::Describe(Type<MannequinWardrobeItem>& type) {
    using Self = MannequinWardrobeItem;
    type.Field("_interactEvent", &Self::_interactEvent).Required();
    type.Field("_uiMannequin", &Self::_uiMannequin).Required();
    type.Field("_costumeData", &Self::_costumeData);
    type.Field("_sfxPurchased", &Self::_sfxPurchased).Names("sound");
    type.Operation("Event_PurchaseWardrobe", &Self::Event_PurchaseWardrobe);
}

// Null when there is no costume or when its model type has no UI data, so callers have to check.
Ref<NPCIconData> MannequinWardrobeItem::npcData() const {
    if (!_costumeData) return nullptr;
    const SkinModelTypeUIData* data = DataManager::Instance()->GetSkinModelTypeUIData(_costumeData->SkinModelType);
    return data ? data->_npcIconData : nullptr;
}

void MannequinWardrobeItem::OnFirstFrame() {
    // The label needs prices and unlock states from the managers, so drawing it waits until the
    // game is ready. A mannequin without a costume or wearer data is never initialised; its label
    // and interaction are hidden instead.
    if (_costumeData && npcData()) return GameManager::WaitUntilInitialize({this, &MannequinWardrobeItem::Initialize});
    SetInteractableEvent(false);
    _uiMannequin->Object()->SetActive(false);
}

void MannequinWardrobeItem::Initialize() {
    UpdateUIAndCheckInteraction();
    // A repeated call refreshes the label but does not subscribe again, which would make each
    // event run its handler twice.
    if (subscribed) return;
    StaffManager::Instance()->OnStaffUnlocked.Add(this, &MannequinWardrobeItem::OnStaffUnlockedCallback);
    // The locked label names the staff member in the player's language, so it is written again when that changes.
    OfflineDataManager::Instance()->onLanguagedChanged.Add(this, &MannequinWardrobeItem::OnLanguageChanged);
    subscribed = true;
}

void MannequinWardrobeItem::OnLanguageChanged(Language) {
    // A language change affects only the text, so the interaction is left alone.
    UpdateUI();
}

void MannequinWardrobeItem::OnDestroy() {
    // Existing() is tested for null because the managers may already be gone when the scene is
    // torn down. Nothing needs removing if Initialize never ran.
    if (const auto staff = StaffManager::Existing(); staff && subscribed)
        staff->OnStaffUnlocked.Remove(this, &MannequinWardrobeItem::OnStaffUnlockedCallback);
    if (const auto save = OfflineDataManager::Existing(); save && subscribed)
        save->onLanguagedChanged.RemoveOwner(this);
}

void MannequinWardrobeItem::UpdateUIAndCheckInteraction() {
    UpdateUI();
    // It can be used only while there is something to sell: staff hired and skin not owned. Once
    // the skin is bought, or while the staff member is missing, the interaction is off.
    SetInteractableEvent(IsStaffUnlocked() && !IsSkinUnlocked());
}

// Needs a costume, as _costumeData is used unchecked below; OnFirstFrame lets only mannequins that
// have one reach Initialize. Wearer data may be missing, in which case the name and icon stay as
// they are.
void MannequinWardrobeItem::UpdateUI() {
    const Ref<NPCIconData> data = npcData();
    if (data) {
        _uiMannequin->NPCNameTMP()->SetStringID(data->nameStringID);
        _uiMannequin->NPCIconIMG()->SetSprite(data->iconNPC);
    }
    _uiMannequin->CostumeNameTMP()->SetStringID(_costumeData->NameID);
    _uiMannequin->CostumeCostTMP()->SetText(
        GameManager::Instance()->GetFormattedCurrencyBuyPrice(_costumeData->_itemPrice));
    const bool owned = IsSkinUnlocked();
    // The price and the purchased mark share one flag, so exactly one of them shows.
    _uiMannequin->CostumeCostTMP()->Object()->SetActive(!owned);
    _uiMannequin->PurchasedGO()->SetActive(owned);

    const bool staffHired = IsStaffUnlocked();
    _uiMannequin->LockedGroup()->SetActive(!staffHired);
    if (!staffHired) {
        // The name is fetched as finished text and put into the sentence, so it does not follow a
        // language change until UpdateUI runs again.
        const std::string name = data ? LanguageLibraryManager::GetText(data->nameStringID) : "this";
        _uiMannequin->LockedDescTMP()->SetStringIDText(std::string(UNLOCK_NPC_FIRST), {{"{name}", name}});
    }
}

bool MannequinWardrobeItem::IsStaffUnlocked() const {
    if (!_costumeData) return false;
    // The player's own clothes depend on no member of staff, so they are never locked.
    if (_costumeData->IsPlayerSkin()) return true;
    return StaffManager::Instance()->IsStaffUnlocked(
        NPCSkinManager::GetConvertedStaffType(_costumeData->SkinModelType));
}

// Staff and player skins are recorded by different managers. This choice must match the one in
// UnlockWardrobe, or a bought skin would still read as unsold.
bool MannequinWardrobeItem::IsSkinUnlocked() const {
    if (!_costumeData) return false;
    if (_costumeData->IsNPCSkin()) return NPCSkinManager::Instance()->IsSkinUnlocked(_costumeData->itemId);
    return PlayerSkinManager::Instance()->IsSkinUnlocked(_costumeData->itemId);
}

void MannequinWardrobeItem::Event_PurchaseWardrobe() {
    // Ownership is checked before the charge, so a second use cannot take the price again.
    if (!_costumeData || IsSkinUnlocked()) return;
    if (!GameManager::Instance()->ReduceCurrency(_costumeData->_itemPrice, false, true)) return;
    UnlockWardrobe();
    PlaySFX(_sfxPurchased);
    // Redraws the label as purchased and switches the interaction off, since the skin now counts
    // as unlocked.
    UpdateUIAndCheckInteraction();
}

void MannequinWardrobeItem::UnlockWardrobe() {
    if (_costumeData->IsNPCSkin()) {
        NPCSkinManager::Instance()->UnlockSkin(_costumeData->itemId, true);
    } else {
        PlayerSkinManager::Instance()->UnlockSkin(_costumeData->itemId, true);
    }
}

// The ID is ignored: whoever was hired, the state is read again for this costume's own wearer.
void MannequinWardrobeItem::OnStaffUnlockedCallback(std::string /*staffID*/) {
    UpdateUIAndCheckInteraction();
}

void MannequinWardrobeItem::SetInteractableEvent(bool isActive) {
    _interactEvent->Object()->SetActive(isActive);
}

}  // namespace pundo
