// A game scene's start-up, as the game manager runs it: the steps themselves stand beside their managers, in the one
// order of framework/startup/StartupOrder.cpp.

#include "game/framework/GameManager.h"
#include "game/framework/TheClock.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/startup/Startup.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

// The save manager must be stored before the wait starts, because Initialize dereferences
// ofdmInstance when the callback arrives. Nothing of the saved game is in this manager until then.
void GameManager::OnFirstFrame() {
    InputManager::Instance()->RefreshUiInputModule();
    ofdmInstance = OfflineDataManager::Instance();
    StartRoutine(WhenSaveLoaded({this, &GameManager::Initialize}));
    InputManager::Instance()->SwitchActionMap(InputManager::ActionMapEnum::Main);
}

void GameManager::Initialize() {
    Startup::Run(*ofdmInstance);
}

// Goes through SetCurrency so that each amount also raises its change event. Only Lp has a floor:
// a saved -250 is set as 0, while the other three are passed on as saved. The boost tokens have no
// event and are assigned directly.
void GameManager::LoadCurrencies() {
    const OfflineDataManager& save = *ofdmInstance;
    SetCurrency(MoneyType::Lp, std::max(save.money, 0.0f));
    SetCurrency(MoneyType::Crystal, save.moneyMp);
    SetCurrency(MoneyType::Ticket, save.moneyTicket);
    SetCurrency(MoneyType::BuildingMaterial, save.moneyMaterial);
    boostCustToken = save.boostCustToken;
}

// A scene without a clock leaves here with no area entered. Otherwise PlaySceneBGM is hooked to
// the start of day and of night, since an area can have different music for each.
void GameManager::StartSceneMusic() {
    if (!TheClock::Exists()) return;
    TheClock::AtDayAndNightStart({this, &GameManager::PlaySceneBGM});
    AudioManager::Instance()->ResumeBGM();
    EnterBGMArea(thisSceneDefaultBGMArea);
}

// The purse is the first of the saved game to be taken in, and the start-up has finished loading before the side
// activities; after that a callback handed to WaitUntilInitialize runs at once.
const bool GameManager::startupSteps = SavedSections::Add({
                                           .place = "currencies",
                                           .load =
                                               [](OfflineDataManager&) {
                                                   // Existing, unlike Instance, makes no manager when
                                                   // the scene has none. The lambda may call the
                                                   // private LoadCurrencies because startupSteps is
                                                   // itself a member of the class.
                                                   if (const auto game = GameManager::Existing())
                                                       game->LoadCurrencies();
                                               },
                                           .gatherEverySave =
                                               [](OfflineDataManager& save) {
                                                   const auto game = GameManager::Instance();
                                                   // The mirror of LoadCurrencies: an amount handled in
                                                   // only one of the two would not survive a save and
                                                   // reload.
                                                   save.money = game->GetCurrency(MoneyType::Lp);
                                                   save.moneyMp = game->GetCurrency(MoneyType::Crystal);
                                                   save.moneyTicket = game->GetCurrency(MoneyType::Ticket);
                                                   save.moneyMaterial = game->GetCurrency(MoneyType::BuildingMaterial);
                                                   save.boostCustToken = game->boostCustToken;
                                               },
                                       }) &&
                                       Startup::Add({"finished-loading", [](OfflineDataManager&) {
                                                         if (const auto game = GameManager::Existing()) {
                                                             // The flag goes up first, so whatever the music
                                                             // start sets off already sees loading as finished.
                                                             game->isFinishLoading = true;
                                                             game->StartSceneMusic();
                                                         }
                                                     }});

}  // namespace pundo
