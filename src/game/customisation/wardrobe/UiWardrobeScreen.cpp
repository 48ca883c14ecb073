/*
 * Lets the player try skins on a preview model and then put them on the real character. Opening
 * copies the equipped outfits from the skin managers into _dictEquippedSkins, and clicks on cells
 * change only that copy. The preview, the selection marks, the padlock and the Change button are
 * worked out again from it. Change hands the copy for the current tab to its manager, while Revert
 * fills the copy from the managers again. The grids are built on the first opening and reused
 * after that, so later openings only refresh them.
 */
#include "game/customisation/wardrobe/UiWardrobeScreen.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Button.h"
#include "game/customers/presentation/NPCSkinManager.h"
#include "game/customisation/skins/PlayerSkinApplier.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/customisation/wardrobe/UiWardrobeGrid.h"
#include "game/customisation/wardrobe/WardrobeModelRendererManager.h"
#include "game/framework/NPCIconData.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/DataManager.h"
#include "game/player/PlayerScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffManager.h"

namespace pundo {

using Slot = PlayerSkinItemType;

// The cell list, the chosen cell and the pool are not registered here, since the screen fills them
// while it runs.
void WardrobeTabPanel::Describe(Type<WardrobeTabPanel>& type) {
    type.Field("_gridParent", &WardrobeTabPanel::_gridParent).Required();
    type.Field("_page", &WardrobeTabPanel::_page);
    type.Field("_uiTabButton", &WardrobeTabPanel::_uiTabButton).Required();
    type.Field("_skinModelType", &WardrobeTabPanel::_skinModelType);
    type.Field("_isOverrideShadowPos", &WardrobeTabPanel::_isOverrideShadowPos);
    type.Field("_overrideShadowPos", &WardrobeTabPanel::_overrideShadowPos);
}

// Gives null both when the registry has no entry for the kind and when the entry has no icon data,
// so callers need only one check.
Ref<NPCIconData> WardrobeTabPanel::NPCData() const {
    const SkinModelTypeUIData* data = DataManager::Instance()->GetSkinModelTypeUIData(_skinModelType);
    return data ? data->_npcIconData : nullptr;
}

// The shadow and the preview image are not marked as required, and the code checks each of them
// before use.
void UiWardrobeScreen::Describe(Type<UiWardrobeScreen>& type) {
    using Self = UiWardrobeScreen;
    type.Base<AnimatedScreen>();
    type.Field("_characterNameTMP", &Self::_characterNameTMP).Required();
    type.Field("_lockedGroup", &Self::_lockedGroup).Required();
    type.Field("_selectedWardrobeName", &Self::_selectedWardrobeName).Required();
    type.Field("_selectedWardrobeUnlockInfo", &Self::_selectedWardrobeUnlockInfo).Required();
    type.Field("_changeButton", &Self::_changeButton).Required();
    type.Field("_shadow", &Self::_shadow);
    type.Field("_previewImage", &Self::_previewImage);
    type.Field("_defaultShadowPos", &Self::_defaultShadowPos);
    type.Field("_listTabPanel", &Self::_listTabPanel);
    type.Field("gridPrefab", &Self::gridPrefab).Required();
    type.Operation("BtnClicked_Change", &Self::BtnClicked_Change);
    type.Operation("OnClickRevert", &Self::OnClickRevert);
    type.Operation("OnClickSaveAndClose", &Self::OnClickSaveAndClose);
    type.Operation("OnDragRotateCallback", &Self::OnDragRotateCallback);
}

bool UiWardrobeScreen::IsSkinUnlocked(SkinModelTypeEnum model, const std::string& id) {
    if (model == SkinModelTypeEnum::Player) return PlayerSkinManager::Instance()->IsSkinUnlocked(id);
    // The kind only selects the manager and is not passed on: for staff, the id alone decides
    // whether the skin is unlocked.
    return NPCSkinManager::Instance()->IsSkinUnlocked(id);
}

void UiWardrobeScreen::OpenMenu() {
    AnimatedScreen::OpenMenu();
    if (const auto player = PlayerScript::Existing()) player->SetCursor(true, PLAYER_CURSOR_SOURCEID);
    const auto stage = WardrobeModelRendererManager::Instance();
    stage->SetActiveStage(true);
    stage->ResetRotationModelPreview();
    if (_previewImage) _previewImage->SetCamera(stage->PreviewCamera());
    // Runs on every opening, so the working copy starts from what is really equipped and not from
    // what was tried on last time.
    InitializeUi();
    _isPanelOpen = true;
}

void UiWardrobeScreen::CloseMenu() {
    AnimatedScreen::CloseMenu();
    if (const auto player = PlayerScript::Existing()) player->SetCursor(false, PLAYER_CURSOR_SOURCEID);
    // Closing may happen when there is no stage or no player, so both are looked up with a check.
    if (const auto stage = WardrobeModelRendererManager::Existing()) stage->SetActiveStage(false);
    _isPanelOpen = false;
}

void UiWardrobeScreen::InitializeUi() {
    // The working copy must be filled first, because the previews, the cells and the Change button
    // below are all derived from it.
    FillEquippedSkinData();
    RefreshAllPreviewModel();
    CheckLockedTabButton();
    // The cells exist already on a later opening. The tab chosen last time stays current, so only
    // its cells and its Change button are brought up to date.
    if (hasInit) {
        RefreshUi();
        CheckChangeButton(_currSkinModelType);
        return;
    }
    hasInit = true;
    BuildGrids();
}

void UiWardrobeScreen::BuildGrids() {
    const Ref<DataManager> registry = DataManager::Instance();
    for (const Ref<PlayerSkinItem>& item : registry->PlayerGetAllSkinData()) {
        if (item && !item->IsHidden) AddCell(item);
    }
    for (const Ref<PlayerSkinItem>& item : registry->NPCGetAllSkinData()) {
        if (!item || item->IsHidden) continue;
        // AddCell would drop an item without a tab silently; checking here as well leaves a
        // warning that names the kind.
        if (!GetTabPanel(item->SkinModelType)) {
            Log::Warning("[UIWardrobeScreen] Can't find NPC Wardrobe Panel with NPCType: '{}'",
                         EnumName(item->SkinModelType));
            continue;
        }
        AddCell(item);
    }
    const auto staff = StaffManager::Instance();
    for (WardrobeTabPanel& tab : _listTabPanel) {
        const Ref<NPCIconData> data = tab.NPCData();
        if (data && data->iconNPC && tab._uiTabButton->icon) tab._uiTabButton->icon->SetSprite(data->iconNPC);
        if (tab._skinModelType != SkinModelTypeEnum::Player) {
            // Being shown and being unlocked are separate questions: a tab can be visible and
            // still carry the padlock that CheckLockedTabButton sets.
            const bool shown = staff->IsStaffShowInUI(NPCSkinManager::GetConvertedStaffType(tab._skinModelType));
            tab._uiTabButton->Object()->SetActive(shown);
        }
        const Ref<Button> button = tab._uiTabButton->GetButton();
        button->onClick.RemoveOwner(this);
        // The handler keeps its own copy of the kind, so it does not depend on the loop's
        // reference to the tab.
        const SkinModelTypeEnum type = tab._skinModelType;
        button->onClick.Add({this, [this, type] { SelectModelSkinTypeTab(type, true); }});
    }
    // False is needed here. The current kind starts as Player, so with true the method would
    // return at once and no page would be set up.
    SelectModelSkinTypeTab(SkinModelTypeEnum::Player, false);
}

void UiWardrobeScreen::AddCell(const Ref<PlayerSkinItem>& item) {
    WardrobeTabPanel* tab = GetTabPanel(item->SkinModelType);
    if (!tab) return;
    const Ref<UiWardrobeGrid> cell = tab->cells.Add(gridPrefab, tab->_gridParent);
    cell->Object()->SetName(item->itemId);  // so that tests and logs can tell the cells apart
    cell->InitializeUi(*item, this);
    // Falls back to the default skin for an empty slot, so the default's cell is marked even when
    // nothing was ever equipped there.
    const Ref<PlayerSkinItem> worn = GetEquippedSkinItem(item->SkinModelType, item->skinItemType);
    cell->SetSelected(worn ? worn->itemId : "");
    tab->_listGridItem.push_back(cell);
    // With separate pieces worn, several cells can be selected at once, and the one added last is
    // kept. If head, torso and legs are added in that order, the legs cell remains.
    if (cell->IsSelected()) tab->_selectedGridItem = cell;
}

void UiWardrobeScreen::FillEquippedSkinData() {
    _dictEquippedSkins[SkinModelTypeEnum::Player].SetEquippedSkin(
        PlayerSkinManager::Instance()->GetEquippedSkinsData());
    const auto staff = NPCSkinManager::Instance();
    for (const SkinModelTypeEnum model : EnumValues<SkinModelTypeEnum>()) {
        if (model == SkinModelTypeEnum::Player) continue;
        // Indexing creates the entry even if the manager has no data for this kind, so later
        // lookups with Find succeed and the preview can fall back to the defaults.
        EquippedSkinsData& outfit = _dictEquippedSkins[model];
        if (const EquippedSkinsData* real = staff->GetEquippedSkinData(model)) outfit.SetEquippedSkin(*real);
    }
}

void UiWardrobeScreen::RefreshAllPreviewModel() {
    for (const SkinModelTypeEnum model : EnumValues<SkinModelTypeEnum>()) RefreshPreviewModel(model);
}

Ref<PlayerSkinItem> UiWardrobeScreen::DefaultSkin(SkinModelTypeEnum model, PlayerSkinItemType slot) const {
    if (model == SkinModelTypeEnum::Player) return PlayerSkinManager::Instance()->GetDefaultSkin(slot);
    return NPCSkinManager::Instance()->GetDefaultSkin(model, slot);
}

std::vector<std::string> UiWardrobeScreen::DefaultOutfitIds(SkinModelTypeEnum model) const {
    std::vector<std::string> ids;
    // Slots without a default are left out, so the list may hold fewer than four ids or none.
    for (const Slot slot : {Slot::Head, Slot::Torso, Slot::Legs, Slot::CostumeSet}) {
        if (const Ref<PlayerSkinItem> item = DefaultSkin(model, slot)) ids.push_back(item->itemId);
    }
    return ids;
}

// Without an argument this refreshes the current tab's character. It reads the working copy and
// not the managers, which is why tried-on items appear before Change is pressed.
void UiWardrobeScreen::RefreshPreviewModel(std::optional<SkinModelTypeEnum> model) {
    const SkinModelTypeEnum type = model.value_or(_currSkinModelType);
    const EquippedSkinsData* outfit = _dictEquippedSkins.Find(type);
    if (!outfit) {
        Log::Warning("[UIWardrobeScreen] Can't refresh preview model because key '{}' not found!", EnumName(type));
        return;
    }
    std::vector<std::string> ids = outfit->GetListEquippedSkinID();
    // An outfit with no ids at all is previewed in the defaults; if even one id is present, the
    // list is used as it is.
    if (ids.empty()) ids = DefaultOutfitIds(type);
    const auto stage = WardrobeModelRendererManager::Instance();
    const Ref<PlayerSkinApplier> applier = stage->GetModelSkinApplier(type);
    if (!applier) return;
    applier->InstantiateEquippedSkin(type, outfit->EquippedSkinColorID(), ids);
    applier->MatchParentLayer();
    stage->RebindAnimator(type);
    if (const auto teruk = applier.As<TerukSkinApplier>()) teruk->SetExpression(TerukSkinApplier::kNoExpression);
}

void UiWardrobeScreen::CheckLockedTabButton() {
    const auto staff = StaffManager::Instance();
    for (WardrobeTabPanel& tab : _listTabPanel) {
        // The player's tab is never locked, and the test for it comes first so that Player is not
        // converted to a staff type.
        const bool locked = tab._skinModelType != SkinModelTypeEnum::Player &&
                            !staff->IsStaffUnlocked(NPCSkinManager::GetConvertedStaffType(tab._skinModelType));
        tab._uiTabButton->SetLocked(locked);
    }
}

WardrobeTabPanel* UiWardrobeScreen::GetTabPanel(SkinModelTypeEnum model) {
    return FindBy(_listTabPanel, &WardrobeTabPanel::_skinModelType, model);
}

// With the flag set, choosing the tab that is already current does nothing; with it clear, the tab
// is set up again regardless. Tab clicks pass true.
void UiWardrobeScreen::SelectModelSkinTypeTab(SkinModelTypeEnum skinType, bool isBypassPrevCheck) {
    if (isBypassPrevCheck && skinType == _currSkinModelType) return;
    // Must be set before RefreshUi below, which takes the tab to refresh from this field.
    _currSkinModelType = skinType;
    const auto stage = WardrobeModelRendererManager::Instance();
    for (WardrobeTabPanel& tab : _listTabPanel) {
        const bool current = tab._skinModelType == skinType;
        tab.Page()->SetActive(current);
        tab._uiTabButton->SetSelected(current);
        stage->SetActiveModelSkin(tab._skinModelType, current);
    }
    RefreshUi();
    RefreshCharacterNameText(skinType);
    CheckChangeButton(skinType);
}

// Checks the working outfit in its list order and returns the first item not unlocked. Entries
// that are not a PlayerSkinItem are passed over, and a missing outfit counts as having nothing
// locked.
Ref<PlayerSkinItem> UiWardrobeScreen::FirstLockedItem(SkinModelTypeEnum model) const {
    const EquippedSkinsData* outfit = _dictEquippedSkins.Find(model);
    if (!outfit) return nullptr;
    for (const Ref<PlayerSkinItemData>& entry : outfit->GetListEquippedSkinItemData()) {
        const Ref<PlayerSkinItem> item = entry.As<PlayerSkinItem>();
        if (item && !IsSkinUnlocked(model, item->itemId)) return item;
    }
    return nullptr;
}

void UiWardrobeScreen::RefreshUi() {
    WardrobeTabPanel* tab = GetTabPanel(_currSkinModelType);
    if (!tab) return;
    for (const Ref<UiWardrobeGrid>& cell : tab->_listGridItem) {
        // Updates the cell's lock state, which the reordering below relies on.
        cell->RefreshUi();
        const Ref<PlayerSkinItem> worn = GetEquippedSkinItem(tab->_skinModelType, cell->SkinItemType());
        cell->SetSelected(worn ? worn->itemId : "");
    }
    // Moves unlocked cells to the front and keeps the order within both groups: with A and C
    // locked, A B C D becomes B D A C. The list itself is reordered, and the sibling indices then
    // carry that order over to the display.
    std::ranges::stable_partition(tab->_listGridItem,
                                  [](const Ref<UiWardrobeGrid>& cell) { return !cell->IsLocked(); });
    for (int i = 0; i < Count(tab->_listGridItem); ++i) tab->_listGridItem[i]->Object()->SetSiblingIndex(i);

    // Not only the last one clicked: a locked item anywhere in the outfit would otherwise be put on with the rest.
    const Ref<UiWardrobeGrid> chosen = tab->_selectedGridItem;
    Ref<PlayerSkinItem> locked = FirstLockedItem(tab->_skinModelType);
    // If the clicked cell is locked, its name and unlock hint take precedence over those of
    // another locked item in the outfit.
    if (chosen && chosen->IsLocked())
        locked = DataManager::Instance()->GetSkinData(tab->_skinModelType, chosen->SkinDataID());
    _lockedGroup->SetActive(static_cast<bool>(locked));
    // Visibility depends on locks alone. Whether a visible button can be pressed is decided
    // separately by CheckChangeButton.
    _changeButton->Object()->SetActive(!locked);
    if (locked) {
        _selectedWardrobeName->SetStringID(locked->NameID);
        _selectedWardrobeUnlockInfo->SetStringID(locked->UnlockInfoID);
    }
    if (_shadow) {
        const Vec3 at = tab->_isOverrideShadowPos ? tab->_overrideShadowPos : _defaultShadowPos;
        _shadow->SetOffset({at.x, at.y});
    }
}

void UiWardrobeScreen::RefreshCharacterNameText(std::optional<SkinModelTypeEnum> model) {
    const SkinModelTypeEnum type = model.value_or(_currSkinModelType);
    const WardrobeTabPanel* tab = GetTabPanel(type);
    const Ref<NPCIconData> data = tab ? tab->NPCData() : nullptr;
    if (!data) Log::Warning("[UIWardrobeScreen] Panel Tab '{}' NPCData is null!", EnumName(type));
    // A missing entry leaves an empty string id in place, so the previous character's name does
    // not stay on display.
    _characterNameTMP->SetStringID(data ? data->nameStringID : "");
}

bool UiWardrobeScreen::TryGetEquippedSkinItem(SkinModelTypeEnum model, PlayerSkinItemType slot,
                                              Ref<PlayerSkinItem>& item) {
    item = GetEquippedSkinItem(model, slot);
    return static_cast<bool>(item);
}

Ref<PlayerSkinItem> UiWardrobeScreen::GetEquippedSkinItem(SkinModelTypeEnum model, PlayerSkinItemType slot) {
    const EquippedSkinsData* outfit = _dictEquippedSkins.Find(model);
    if (!outfit) {
        Log::Warning("Dictionary doesn't contain key '{}'", EnumName(model));
        return nullptr;
    }
    const Ref<PlayerSkinItem> worn = outfit->GetEquippedSkinItem(slot);
    // An empty slot is reported as the default skin, so null here means that there is no default
    // either, or no outfit for the kind.
    return worn ? worn : DefaultSkin(model, slot);
}

void UiWardrobeScreen::CheckChangeButton(std::optional<SkinModelTypeEnum> model, Ref<PlayerSkinItem> item) {
    const SkinModelTypeEnum type = model.value_or(_currSkinModelType);
    // Callers that do not name an item get the costume compared, whether it is set in the working
    // copy or comes from the defaults.
    if (!item) item = GetEquippedSkinItem(type, Slot::CostumeSet);
    if (!item) {
        // Without a costume to compare, the whole outfit is: Change is offered once it differs from what is worn.
        const EquippedSkinsData* outfit = _dictEquippedSkins.Find(type);
        const std::vector<std::string> worn = type == SkinModelTypeEnum::Player
                                                  ? PlayerSkinManager::Instance()->GetEquippedSkinIds()
                                                  : NPCSkinManager::Instance()->GetEquippedSkinIds(type);
        if (outfit) _changeButton->SetInteractable(outfit->GetListEquippedSkinID() != worn);
        return;
    }
    const Slot slot = item->skinItemType;
    Ref<PlayerSkinItem> applied = type == SkinModelTypeEnum::Player
                                      ? PlayerSkinManager::Instance()->GetEquippedSkinsData().GetEquippedSkinItem(slot)
                                      : NPCSkinManager::Instance()->GetEquippedSkinItem(type, slot);
    // An empty slot on the real character counts as wearing the default. If nothing is applied and
    // the default is tried on, the two are equal and Change stays disabled.
    if (!applied) applied = DefaultSkin(type, slot);
    _changeButton->SetInteractable(item != applied);
}

void UiWardrobeScreen::SkinClicked(SkinModelTypeEnum model, bool /*isSkinColor*/, const std::string& id,
                                   Ref<UiWardrobeGrid> grid) {
    const Ref<PlayerSkinItem> item = DataManager::Instance()->GetSkinData(model, id);
    // An id the registry does not know leaves the outfit, the preview and the selection untouched.
    if (!item) return;
    EquippedSkinsData& outfit = _dictEquippedSkins[model];
    outfit.SetEquippedSkin(item->skinItemType, item, true);
    // Without a costume the body is made up of separate pieces, so empty slots are filled with
    // defaults. If a hat is clicked and no torso or legs are set, the hat stays and the default
    // torso and legs join it.
    if (!outfit.EquippedCostume) {
        for (const Slot slot : {Slot::Head, Slot::Torso, Slot::Legs}) {
            if (!outfit.GetEquippedSkinItem(slot)) outfit.SetEquippedSkin(slot, DefaultSkin(model, slot), true);
        }
    }
    RefreshPreviewModel(_currSkinModelType);
    CheckChangeButton(model, item);
    // The clicked cell has to be recorded before RefreshUi, which uses it to choose the locked
    // item to describe.
    if (WardrobeTabPanel* tab = GetTabPanel(model)) tab->_selectedGridItem = grid;
    RefreshUi();
}

void UiWardrobeScreen::BtnClicked_Change() {
    // RefreshUi already hides the button for a locked outfit; this check upholds the same rule
    // however the operation is called.
    if (FirstLockedItem(_currSkinModelType)) return;
    const Outfit outfit = _dictEquippedSkins[_currSkinModelType].GetListEquippedSkinItemData();
    if (_currSkinModelType == SkinModelTypeEnum::Player) {
        PlayerSkinManager::Instance()->WardrobeSkinChanged(outfit, false);
    } else {
        NPCSkinManager::Instance()->WardrobeSkinChanged(_currSkinModelType, outfit, false);
    }
    WardrobeModelRendererManager::Instance()->SetTriggerAnimator(_currSkinModelType,
                                                                 ANIMATOR_MODEL_SHOWCLOTHES_TRIGGERID);
    // Compares again after the outfit has been handed to the manager, so that the button reflects
    // what is now worn.
    CheckChangeButton(_currSkinModelType);
}

void UiWardrobeScreen::OnClickRevert() {
    FillEquippedSkinData();
    // What was last clicked is no longer tried on, so neither its padlock nor its Change should stay.
    if (WardrobeTabPanel* tab = GetTabPanel(_currSkinModelType)) tab->_selectedGridItem = nullptr;
    // Comes after the refill and the clearing of the chosen cell, since both feed the marks and
    // the padlock it draws.
    RefreshUi();
    RefreshPreviewModel(_currSkinModelType);
    CheckChangeButton(_currSkinModelType);
}

void UiWardrobeScreen::OnClickSaveAndClose() {
    // Does not call Change first: an outfit that was only tried on is not handed to the managers
    // by saving and closing.
    OfflineDataManager::Instance()->SaveAllData({.toCloud = true});
    CloseUI();
}

void UiWardrobeScreen::OnDragRotateCallback(float degrees) {
    WardrobeModelRendererManager::Instance()->RotateModelPreview(degrees);
}

}  // namespace pundo
