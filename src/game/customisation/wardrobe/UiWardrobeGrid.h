#pragma once

#include <string>

#include "game/customisation/skins/PlayerSkinItem.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {

class Button;
class Image;
class LanguageText;
class UiGroup;
class UiWardrobeScreen;

// A tab of the wardrobe, for one kind of character. It wears a padlock while that staff member is not hired.
class UIWardrobeModelTypeTabButton : public UITabButton {
public:
    static void Describe(Type<UIWardrobeModelTypeTabButton>& type);

    void SetLocked(bool isLocked);
    bool IsLocked() const;

private:
    Ref<SceneObject> _lockGroup;
};

// One thing to wear in the wardrobe's grid.
class UiWardrobeGrid : public Component {
public:
    static constexpr float SKIN_ICON_CG_UNLOCKED = 1;   // alpha, 0 to 1, as is the locked one
    static constexpr float SKIN_ICON_CG_LOCKED = 0.5f;  // alpha, 0 to 1

    static void Describe(Type<UiWardrobeGrid>& type);

    void InitializeUi(const PlayerSkinItem& item, Ref<UiWardrobeScreen> owner);
    void RefreshUi();
    // An empty id only shows the cell as not chosen.
    void SetSelected(const std::string& id);
    void OnClick();

    const std::string& SkinDataID() const { return skinDataId; }
    bool IsSelected() const { return _isSelected; }
    bool IsLocked() const { return _isLocked; }
    const std::string& SkinNameID() const { return _skinNameID; }
    const std::string& UnlockInfoID() const { return _unlockInfoID; }
    SkinModelTypeEnum SkinModelType() const { return _skinModelType; }
    PlayerSkinItemType SkinItemType() const { return _skinItemType; }

private:
    Ref<Button> _button;
    Ref<SceneObject> selected;
    Ref<SceneObject> unselected;
    Ref<SceneObject> lockedPanel;
    Ref<LanguageText> _lockedInfoTMP;
    Ref<UiGroup> _contentCG;
    Ref<Image> skinIcon;
    Ref<LanguageText> _skinNameTMP;

    std::string skinDataId;
    bool isSkinColor = false;
    bool _isSelected = false;
    bool _isLocked = false;
    std::string _skinNameID;
    std::string _unlockInfoID;
    SkinModelTypeEnum _skinModelType = SkinModelTypeEnum::Player;
    PlayerSkinItemType _skinItemType = PlayerSkinItemType::CostumeSet;
    Ref<UiWardrobeScreen> screen;
};

}  // namespace pundo
