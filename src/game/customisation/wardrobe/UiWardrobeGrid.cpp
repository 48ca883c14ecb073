/*
 * Shows one wardrobe item as a cell, and a character tab that can be locked. InitializeUi must
 * come first, as it copies the item's ids and types that RefreshUi, SetSelected and OnClick work
 * from. A click changes nothing in the cell itself: it goes to the owning screen, which updates
 * the outfit and then calls RefreshUi and SetSelected on its cells.
 */
#include "game/customisation/wardrobe/UiWardrobeGrid.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/customisation/wardrobe/UiWardrobeScreen.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

void UIWardrobeModelTypeTabButton::Describe(Type<UIWardrobeModelTypeTabButton>& type) {
    type.Base<UITabButton>();
    type.Field("_lockGroup", &UIWardrobeModelTypeTabButton::_lockGroup);
}

void UIWardrobeModelTypeTabButton::SetLocked(bool isLocked) {
    if (_lockGroup) _lockGroup->SetActive(isLocked);
    if (const Ref<Button> button = GetButton()) button->SetInteractable(!isLocked);
}

// The lock is not stored separately but read back from the button, so a tab without a button
// counts as unlocked.
bool UIWardrobeModelTypeTabButton::IsLocked() const {
    const Ref<Button> button = GetButton();
    return button && !button->IsInteractable();
}

void UiWardrobeGrid::Describe(Type<UiWardrobeGrid>& type) {
    using Self = UiWardrobeGrid;
    type.Field("_button", &Self::_button).Required();
    type.Field("selected", &Self::selected).Required();
    type.Field("unselected", &Self::unselected);
    type.Field("lockedPanel", &Self::lockedPanel).Required();
    type.Field("_lockedInfoTMP", &Self::_lockedInfoTMP);
    type.Field("_contentCG", &Self::_contentCG).Required();
    type.Field("skinIcon", &Self::skinIcon).Required();
    type.Field("_skinNameTMP", &Self::_skinNameTMP).Required();
    type.Operation("OnClick", &Self::OnClick);
}

void UiWardrobeGrid::InitializeUi(const PlayerSkinItem& item, Ref<UiWardrobeScreen> owner) {
    screen = owner;
    skinDataId = item.itemId;
    _skinItemType = item.skinItemType;
    _skinModelType = item.SkinModelType;
    _skinNameID = item.NameID;
    _unlockInfoID = item.UnlockInfoID;
    isSkinColor = false;
    skinIcon->SetSprite(item.iconSprite);
    skinIcon->SetColor(kWhite);
    _skinNameTMP->SetStringID(item.NameID);
    if (_lockedInfoTMP) _lockedInfoTMP->SetStringID(item.UnlockInfoID);
    // Dropping the earlier handler first keeps a cell that is initialised twice from reporting
    // each click twice.
    _button->onClick.RemoveOwner(this);
    _button->onClick.Add({this, &UiWardrobeGrid::OnClick});
    RefreshUi();
}

void UiWardrobeGrid::RefreshUi() {
    _isLocked = !UiWardrobeScreen::IsSkinUnlocked(_skinModelType, skinDataId);
    lockedPanel->SetActive(_isLocked);
    _contentCG->SetAlpha(_isLocked ? SKIN_ICON_CG_LOCKED : SKIN_ICON_CG_UNLOCKED);
}

void UiWardrobeGrid::SetSelected(const std::string& id) {
    // An empty id hides the mark but leaves _isSelected as it was. A cell chosen with id "a" still
    // answers true to IsSelected after an empty id, while "b" makes it false.
    if (!id.empty()) _isSelected = id == skinDataId;
    const bool shown = !id.empty() && _isSelected;
    selected->SetActive(shown);
    if (unselected) unselected->SetActive(!shown);
}

void UiWardrobeGrid::OnClick() {
    if (screen) screen->SkinClicked(_skinModelType, isSkinColor, skinDataId, this);
}

}  // namespace pundo
