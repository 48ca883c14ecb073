#pragma once

#include <vector>

#include "game/ui/AnimatedScreen.h"

namespace pundo {

class AnimationOpenClose;
class LanguageText;
class LevelXpData;
class SaveSlotUiScreen;
class Text;
struct SlotSummary;

// The card of one save slot.
class SaveSlotUiGrid : public Component {
public:
    static void Describe(Type<SaveSlotUiGrid>& type);

    void Init(int slotIdx, Ref<SaveSlotUiScreen> screen, const SlotSummary& game, int level, bool canRestore);
    void OnClick();
    void OnClickRestore();

private:
    Ref<SceneObject> statPanel;
    Ref<SceneObject> emptyPanel;
    Ref<Text> slotText;
    Ref<Text> playerNameText;
    Ref<LanguageText> dayText;
    Ref<LanguageText> levelText;
    Ref<LanguageText> rankText;
    Ref<Text> moneyText;
    Ref<Text> materialText;
    Ref<Text> timestampText;
    Ref<SceneObject> selectedPanel;
    Ref<SceneObject> restoreButton;  // shown while the slot keeps a game that another one replaced
    int slotIndex = 0;               // index of the save slot
    Ref<SaveSlotUiScreen> uiScreen;
};

// The main menu's choice among the saved games.
class SaveSlotUiScreen : public AnimatedScreen {
public:
    static void Describe(Type<SaveSlotUiScreen>& type);

    void OpenMenu() override;
    void CloseUI() override { CloseMenu(); }
    void SwitchSaveSlot(int slot);
    // Brings back the game that replaced the slot's one, keeping the other in its place.
    void RestoreReplacedGame(int slot);

private:
    void Init();

    std::vector<Ref<SaveSlotUiGrid>> saveSlotUiGrids;  // by slot
    Ref<LevelXpData> levelData;
};

}  // namespace pundo
