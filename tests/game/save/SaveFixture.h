#pragma once

#include "engine/data/Json.h"
#include "engine/services/Services.h"
#include "game/save/LocalSave.h"
#include "game/save/SaveTexts.h"
#include "support/game/GameTest.h"

namespace pundo {

using SlotRecord = PlayerData_Storage_Per_Slot;

// A game that can be started again and again on one data folder, in the main menu or in a bare game scene.
class SaveFixture : public GameTest {
protected:
    SaveFixture() { Define("Scenes/Bare", "- {name: Game, GameManager: {}}"); }

    static SlotRecord StoredSlot(int slot) { return ParseOfflineJsonData(LocalSlotText(slot)).value(); }
    static void Store(const std::string& key, const std::string& text) {
        ASSERT_TRUE(Services::EncryptedPreferences().Commit({{key, text}}));
    }

    // Long enough for the start-up's own synchronisation, and for the upload after it.
    void EnterMenu() {
        Scenes::Load("Main Menu");
        StepSeconds(1.5f);
    }
    void RestartInMenu() {
        Restart();
        EnterMenu();
    }
    void EnterGame() {
        Scenes::Load("Bare");
        ASSERT_TRUE(WaitUntil([] { return GameManager::Instance()->isFinishLoading; }));
    }
};

}  // namespace pundo
