#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lists.h"
#include "game/customisation/skins/EquippedSkinsData.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class Button;
class Image;
class LanguageText;
class NPCIconData;
class Rect;
class UIWardrobeModelTypeTabButton;
class UiWardrobeGrid;

// The page of one kind of character: its tab, its grid and the cell last chosen.
struct WardrobeTabPanel {
    static void Describe(Type<WardrobeTabPanel>& type);

    // The portrait and name of the tab's character; none when the registry has none.
    Ref<NPCIconData> NPCData() const;

    Ref<SceneObject> Page() const { return _page ? _page : _gridParent; }

    Ref<SceneObject> _gridParent;  // where the cells go
    Ref<SceneObject> _page;        // shown while the tab is chosen; the grid's parent itself unless set
    Ref<UIWardrobeModelTypeTabButton> _uiTabButton;
    SkinModelTypeEnum _skinModelType = SkinModelTypeEnum::Player;
    bool _isOverrideShadowPos = false;
    Vec3 _overrideShadowPos{0};
    std::vector<Ref<UiWardrobeGrid>> _listGridItem;
    Ref<UiWardrobeGrid> _selectedGridItem;
    PooledComponent<UiWardrobeGrid> cells;
};

// Dresses the player and each kind of staff on a preview before the real ones: what is tried on is a working copy,
// which Change puts on the character. Something not yet owned may be tried on but never put on.
class UiWardrobeScreen : public AnimatedScreen {
public:
    static constexpr std::string_view PLAYER_CURSOR_SOURCEID = "WardrobeUi";
    static constexpr std::string_view ANIMATOR_MODEL_SHOWCLOTHES_TRIGGERID = "ShowClothes";

    static void Describe(Type<UiWardrobeScreen>& type);
    // Whether the player owns it, for the player's own clothes or the staff's.
    static bool IsSkinUnlocked(SkinModelTypeEnum model, const std::string& id);

    void OpenMenu() override;
    void CloseMenu() override;
    void InitializeUi();
    void FillEquippedSkinData();
    void RefreshAllPreviewModel();
    void RefreshPreviewModel(std::optional<SkinModelTypeEnum> model = std::nullopt);
    void CheckLockedTabButton();
    void SelectModelSkinTypeTab(SkinModelTypeEnum skinType, bool isBypassPrevCheck);
    void RefreshUi();
    void RefreshCharacterNameText(std::optional<SkinModelTypeEnum> model = std::nullopt);
    void CheckChangeButton(std::optional<SkinModelTypeEnum> model = std::nullopt, Ref<PlayerSkinItem> item = {});
    WardrobeTabPanel* GetTabPanel(SkinModelTypeEnum model);
    Ref<PlayerSkinItem> GetEquippedSkinItem(SkinModelTypeEnum model, PlayerSkinItemType slot);
    bool TryGetEquippedSkinItem(SkinModelTypeEnum model, PlayerSkinItemType slot, Ref<PlayerSkinItem>& item);
    void SkinClicked(SkinModelTypeEnum model, bool isSkinColor, const std::string& id, Ref<UiWardrobeGrid> grid);
    void BtnClicked_Change();
    void OnClickRevert();
    void OnClickSaveAndClose();
    void OnDragRotateCallback(float degrees);

    bool IsPanelOpen() const { return _isPanelOpen; }
    SkinModelTypeEnum currSkinModelType() const { return _currSkinModelType; }
    // The working copy of that kind's outfit; none before the first opening.
    const EquippedSkinsData* WorkingOutfit(SkinModelTypeEnum model) const { return _dictEquippedSkins.Find(model); }
    // The first thing in the working outfit that the player does not own, if any.
    Ref<PlayerSkinItem> FirstLockedItem(SkinModelTypeEnum model) const;
    const std::vector<WardrobeTabPanel>& Tabs() const { return _listTabPanel; }

private:
    void BuildGrids();
    void AddCell(const Ref<PlayerSkinItem>& item);
    Ref<PlayerSkinItem> DefaultSkin(SkinModelTypeEnum model, PlayerSkinItemType slot) const;
    std::vector<std::string> DefaultOutfitIds(SkinModelTypeEnum model) const;

    Ref<LanguageText> _characterNameTMP;
    Ref<SceneObject> _lockedGroup;
    Ref<LanguageText> _selectedWardrobeName;
    Ref<LanguageText> _selectedWardrobeUnlockInfo;
    Ref<Button> _changeButton;
    Ref<Rect> _shadow;
    Ref<Image> _previewImage;  // shows the stage's camera
    Vec3 _defaultShadowPos{0, -520.7f, 0};
    std::vector<WardrobeTabPanel> _listTabPanel;
    Ref<UiWardrobeGrid> gridPrefab;
    bool _isPanelOpen = false;
    bool hasInit = false;
    SkinModelTypeEnum _currSkinModelType = SkinModelTypeEnum::Player;
    OrderedMap<SkinModelTypeEnum, EquippedSkinsData> _dictEquippedSkins;
};

}  // namespace pundo
