/*
 * Keeps the device's save slots and the single cloud value under cloudDataKey in step. Requests
 * leave through Synchronize, which also arms a time-out, and the answer comes back in
 * OnSynchronizeComplete, which picks the next step from the awaited account, the menu and the
 * sign-in flag. When another user id turns up, OnUserChange starts a routine that waits for
 * tempCloudData to be filled in the main menu and then applies that copy. Until this has happened,
 * awaitsNewAccount blocks uploads. Paths that show the loader end in FinishLoading, which also
 * resets the login panel's state.
 */
#include "game/save/cloud/CloudSaveSync.h"

#include "engine/core/Format.h"
#include "engine/services/Services.h"
#include "game/framework/GameManager.h"
#include "game/framework/MobileAchievementManager.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/save/LocalSave.h"
#include "game/save/SaveTexts.h"
#include "game/save/cloud/CloudCopy.h"
#include "game/save/cloud/CloudLoginSystem.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

namespace {

using LoggingInState = CloudLoginSystem::LoggingInState;

constexpr float kStartUpDelay = 1;  // seconds

bool InMainMenu() {
    return MainMenuManager::HasInstance();
}

// False when there is no panel at all, so callers that demand a certain state also refuse without
// one.
bool PanelIsIn(LoggingInState state) {
    const auto panel = CloudLoginSystem::Existing();
    return panel && panel->logInState == state;
}

void SetPanelState(LoggingInState state) {
    if (const auto panel = CloudLoginSystem::Existing()) panel->logInState = state;
}

// The feedback is started first because a failure can come when no upload has started it, for
// instance after a synchronisation in the menu.
void ShowFailure() {
    const auto overlays = UIUtilityManager::Instance();
    overlays->StartCloudSaveFeedback();
    overlays->CloudSaveFailed();
}

std::string CloudValue() {
    return Services::Cloud().Text(CloudCopy::cloudDataKey);
}

// The backup goes up with the next upload.
void BackUpCloudValue() {
    // Reads the value as it stands in storage, so this has to run before a Set on cloudDataKey
    // replaces it.
    CloudStorage& storage = Services::Cloud();
    const std::string value = CloudValue();
    storage.Set(BackupKeyFor(storage, CloudCopy::cloudDataKey, value), value);
}

// Compares whole numbers only, so fractions don't count as progress: 120.2 and 120.9 XP are the
// same, 119.9 and 120.1 are not.
bool HasSameProgress(const PlayerData_Storage_Per_Slot& one, const PlayerData_Storage_Per_Slot& other) {
    return std::floor(one.totalLevelXP) == std::floor(other.totalLevelXP) &&
           std::floor(one.money) == std::floor(other.money) && std::floor(one.moneyMp) == std::floor(other.moneyMp);
}

// The new account's games take the local slots, so that the old account's never go up over them.
void AdoptCloudSlots() {
    const CloudCopy copy = CloudCopy::FromValue(CloudValue()).value_or(CloudCopy{});
    for (int slot = 0; slot < Count(copy.slots); ++slot) {
        const std::string& text = copy.slots.at(slot);
        const std::string key = GetPlayerPrefsKeySlot(slot);
        // A slot is left as it is when both texts already agree or when the cloud's text does not
        // parse, so a damaged or empty text never replaces a local game.
        if (text == LocalSlotText(slot) || !ParseOfflineJsonData(text)) continue;
        // The local text is overwritten only once its backup has succeeded.
        if (BackUpLocalText(key)) SaveDataLocally({{key, text}});
    }
}

void ResetKeepingBackups(OfflineDataManager& save) {
    // Both local backups must succeed before anything is reset. If either fails, the data stays
    // untouched.
    if (!BackUpLocalText(GetPlayerPrefsKeyGlobal()) || !BackUpLocalText(GetPlayerPrefsKeySlot(save.currUsedSlot)))
        return;
    BackUpCloudValue();
    save.ResetAllData(true, true, true);
}

}  // namespace

void CloudSaveSync::Describe(Type<CloudSaveSync>& type) {
    type.Field("syncTimeout", &CloudSaveSync::syncTimeout);
}

void CloudSaveSync::OnEnable() {
    Services::Cloud().onUserChanged.Add(this, &CloudSaveSync::OnUserChange);
    Services::Cloud().onSynchronized.Add(this, &CloudSaveSync::OnSynchronizeComplete);
}

void CloudSaveSync::OnDisable() {
    Services::Cloud().onUserChanged.RemoveOwner(this);
    Services::Cloud().onSynchronized.RemoveOwner(this);
}

void CloudSaveSync::InitialLoadAfterLogin() {
    const auto save = OfflineDataManager::Instance();
    const bool hasLocalSave = !LocalSlotText(save->currUsedSlot).empty();
    Log::Write(LogLevel::Info, hasLocalSave ? "LOCAL SAVE EXISTS" : "NO LOCAL SAVE FOUND");
    ShowLoader(-1);
    // A local game is enough to go on with, so loading counts as finished before the cloud has
    // answered. Without one, the flag waits for FinishLoading.
    if (hasLocalSave) save->hasFinishedLoadSaveFile = true;
    Delay(kStartUpDelay, [this, hasLocalSave] { SynchronizeAtStartUp(hasLocalSave); });
}

void CloudSaveSync::SynchronizeAtStartUp(bool hasLocalSave) {
    // A device with a local game that is not signed in has nothing to ask the cloud. A signed-in
    // one synchronises, and one without a game tries to restore it.
    if (!Services::Cloud().IsAvailable() || (hasLocalSave && !OfflineDataManager::Instance()->isLoggedIn)) {
        FinishLoading();
        return;
    }
    // This state differs from TryLoggingIn, so OnSignedOutSynchronization does not sign the player
    // in when the cloud turns out to be empty.
    if (!hasLocalSave) SetPanelState(LoggingInState::TryAutoLoginOnReinstall);
    Synchronize();
}

void CloudSaveSync::TryLoginAndCheckData() {
    // Demanding NotLoggingIn makes a second press do nothing while the first attempt is still
    // running.
    if (!PanelIsIn(LoggingInState::NotLoggingIn) || OfflineDataManager::Instance()->isLoggedIn || !CanSignIn()) return;
    SetPanelState(LoggingInState::TryLoggingIn);
    ShowLoader(syncTimeout);
    Synchronize();
}

bool CloudSaveSync::CanSignIn() const {
    return !OfflineDataManager::Instance()->localSaveOnly && Services::Cloud().IsAvailable();
}

void CloudSaveSync::ConfirmChooseCloudLogin() {
    if (!PanelIsIn(LoggingInState::WaitingUserConfirmation) || !tempCloudData || !tempCloudData->global) return;
    CloudRecords records = *std::exchange(tempCloudData, std::nullopt);
    // The flag goes into the record as well, because LoadFromCloudCallback assigns the whole
    // global record over the manager and would otherwise bring back the stored value.
    OfflineDataManager::Instance()->isLoggedIn = records.global->isLoggedIn = true;
    LoadFromCloudCallback(std::move(records));
    FinishLoading();
    CloudLoginSystem::Instance()->ShowLoginSuccessPopup();
}

void CloudSaveSync::ConfirmChooseLocalLogin() {
    if (!PanelIsIn(LoggingInState::WaitingUserConfirmation)) return;
    ClearTempCloudData();
    CompleteSignIn();
}

void CloudSaveSync::SaveCloudDataMobile(const std::string& globalSave, const std::string& slotDataSave, int slot) {
    const auto save = OfflineDataManager::Instance();
    if (!save->isLoggedIn || save->localSaveOnly) return;
    // The value in the cloud belongs to an account whose copy has not been applied yet, so the
    // upload is refused and shown as failed.
    if (awaitsNewAccount) {
        ShowFailure();
        return;
    }

    const std::string oldValue = CloudValue();
    const auto old = CloudCopy::FromValue(oldValue);
    // The old value is backed up if it parses but holds a damaged text, or if it does not parse
    // and is not empty. An empty value needs no backup.
    if (old ? old->HasDamagedText() : !oldValue.empty()) BackUpCloudValue();

    CloudCopy copy = old.value_or(CloudCopy{});
    copy.global = globalSave;
    for (int index = 0; index < Count(copy.slots); ++index) {
        std::string& text = copy.slots.at(index);
        const std::string local = index == slot ? slotDataSave : LocalSlotText(index);
        // The slot being saved always takes the new text. Another slot takes the local text unless
        // the cloud's is the one to keep. With slot 0 being saved, a better cloud game in slot 1
        // survives the upload. A damaged local text goes up as an empty one.
        if (index == slot || !ReplacesLocalSlot(text, local)) text = IsDamagedSaveText(local) ? "" : local;
    }

    Services::Cloud().Set(CloudCopy::cloudDataKey, copy.ToValue());
    Synchronize();
    if (GameManager::HasInstance()) UIUtilityManager::Instance()->StartCloudSaveFeedback();
}

bool CloudSaveSync::CompareAllLocalAndCloudSaves() {
    const auto copy = CloudCopy::FromValue(CloudValue());
    // A value that cannot be read offers no games to take, which counts as success.
    // SaveCloudDataMobile backs such a value up before it writes over it.
    if (!copy) return true;

    // The game that a later one replaces stays as the slot's backup, which the save-slot screen brings back.
    KeyValues winners;
    std::vector<std::pair<int, SlotSummary>> replaced;
    const Preferences& store = Services::EncryptedPreferences();
    const auto save = OfflineDataManager::Instance();
    for (int slot = 0; slot < Count(copy->slots); ++slot) {
        const std::string& text = copy->slots.at(slot);
        const std::string local = LocalSlotText(slot);
        if (!ReplacesLocalSlot(text, local) || text == local) continue;
        const std::string key = GetPlayerPrefsKeySlot(slot);
        winners[key] = text;
        if (local.empty()) continue;
        // The replaced text travels in the same write as its winner, under a backup key derived
        // from that text.
        winners[BackupKeyFor(store, key, local)] = local;
        // A game that was never played is no loss worth naming.
        if (const auto record = ParseOfflineJsonData(local); record && record->timePlayed > 0) {
            // The summary is taken before the write and the reload below, while the slot still
            // holds the game that is about to be replaced.
            replaced.emplace_back(slot, save->GetPlayerData(slot));
        }
    }
    // On failure nothing is reloaded and replacedGames keeps its former value. The caller then
    // gives up the sign-in.
    if (!winners.empty() && !SaveDataLocally(std::move(winners))) return false;
    replacedGames = std::move(replaced);

    SaveCloudDataMobile(LocalGlobalText(), LocalSlotText(save->currUsedSlot), save->currUsedSlot);
    save->LoadPlayerPrefsDataOffline(true);
    return true;
}

CloudRecords CloudSaveSync::GetCloudData() const {
    const auto copy = CloudCopy::FromValue(CloudValue());
    const auto global = copy ? ParseGlobalRecord(copy->global) : std::nullopt;
    if (!global) return {};
    // The slot comes from the cloud's own global record, not from the slot in use here. It may be
    // missing although the global record is there, so callers test it separately.
    return {global, ParseOfflineJsonData(copy->slots.at(global->currUsedSlot))};
}

std::optional<Node> CloudSaveSync::GetCloudData_Old(std::string_view key) const {
    return ParseOfflineJsonData_OLD(Services::Cloud().Text(key));
}

void CloudSaveSync::Synchronize() {
    // A running time-out is not restarted, so overlapping requests share the first deadline: with
    // 10 seconds, requests at 0 and 6 seconds both fail at 10. The running timer also tells
    // WaitUntilTempDataNotNull that a synchronisation is under way.
    if (!timeOut.IsRunning()) timeOut = Delay(syncTimeout, &CloudSaveSync::OnTimeOut).RealTime();
    Services::Cloud().Synchronize();
}

void CloudSaveSync::OnTimeOut() {
    Services::Cloud().DiscardUnsent();
    OnSynchronizeFailed("no answer came in time");
}

// The awaited account is tested before isLoggedIn, because that flag can still be true from the
// previous account and would send the answer down the regular path.
void CloudSaveSync::OnSynchronizeComplete(const ServiceResult& result) {
    timeOut.Cancel();
    if (!result) {
        OnSynchronizeFailed(result.error);
    } else if (awaitsNewAccount && InMainMenu()) {
        // Filling this wakes WaitUntilTempDataNotNull, which applies the copy. An empty result
        // counts too, since the optional is then set without records.
        tempCloudData = GetCloudData();
    } else if (awaitsNewAccount) {
        OnSynchronizeFailed("the account has changed");
    } else if (OfflineDataManager::Instance()->isLoggedIn) {
        OnRegularSynchronization();
    } else {
        OnSignedOutSynchronization();
    }
}

void CloudSaveSync::OnSynchronizeFailed(const std::string& reason) {
    Log::Warning("Cloud synchronisation failed: {}", reason);
    FinishLoading();
    ShowFailure();
    if (const auto panel = CloudLoginSystem::Existing()) panel->RefreshLoginBtn();
    // Once a run: the games here are unchanged, and nothing is sent over the copy that cannot be read.
    if (Services::Cloud().CannotRead() && !std::exchange(toldCannotRead, true)) {
        UIUtilityManager::Instance()->ShowPopUpWindow(PopUpWindowTypeEnum::Alert,
                                                      {{.contentStringID = "cloud-unreadable"}});
    }
}

void CloudSaveSync::OnRegularSynchronization() {
    Log::Info("REGULAR SYNC, HARUSNYA GAK PERLU APA APA");
    FinishLoading();
    if (const auto panel = CloudLoginSystem::Existing()) panel->RefreshLoginBtn();
    if (InMainMenu()) {
        // A copy that already has a global record is kept. Only a missing or empty one is fetched
        // again.
        if (!tempCloudData || !tempCloudData->global) tempCloudData = GetCloudData();
    } else if (GameManager::HasInstance()) {
        UIUtilityManager::Instance()->CloudSaveComplete();
    }
}

// Reached from the login button and from the start-up restore. Games in the cloud lead to a
// sign-in in both cases, whereas an empty cloud does so only if the player asked for it.
void CloudSaveSync::OnSignedOutSynchronization() {
    if (!CloudLoginSystem::HasInstance()) {
        FinishLoading();
        return;
    }

    Log::Info("PLAYER PENCET LOGIN BUTTON");
    if (!CloudValue().empty()) {
        Log::Info("UDH ADA CLOUD DATA");
        // Signing in without the cloud's games would upload this device's over them.
        if (CompareAllLocalAndCloudSaves()) {
            CompleteSignIn();
        } else {
            OnSynchronizeFailed("the cloud's games could not be stored");
        }
    } else if (PanelIsIn(LoggingInState::TryLoggingIn)) {
        Log::Info("BELOM ADA CLOUD DATA, LANGSUNG LOGIN");
        CompleteSignIn();
    } else {
        FinishLoading();
    }
}

void CloudSaveSync::CompleteSignIn() {
    const auto save = OfflineDataManager::Instance();
    // Has to be true before anything is uploaded, since SaveCloudDataMobile returns at once
    // without it.
    save->isLoggedIn = true;
    FinishLoading();
    // The list is emptied as it is handed over, so a later sign-in does not name the same games
    // again.
    CloudLoginSystem::Instance()->ShowLoginSuccessPopup(std::exchange(replacedGames, {}));
    MobileAchievementManager::Instance()->SignInPlayer();
    save->SaveAllData({.toCloud = true});
}

void CloudSaveSync::OnUserChange(const std::string& userId) {
    const auto save = OfflineDataManager::Instance();
    if (userId.empty()) return;
    Log::Info("LOGIN USER : {}", userId);
    Log::Info("LOCAL DATA USER : {}", save->loggedInUserId);
    if (save->loggedInUserId.empty()) {
        save->loggedInUserId = userId;
        Log::Info("SEBELOMNYA GAK NYIMPEN ID USER, TETEP PAKE LOCAL DATA");
    }

    // With A stored, A arriving again changes nothing. B sets the flag and starts the routine
    // below. If A then returns before B's copy was applied, the flag falls, and the routine, the
    // fetched copy and the unsent changes are dropped.
    const bool wasAwaiting = std::exchange(awaitsNewAccount, userId != save->loggedInUserId);
    if (!wasAwaiting && !awaitsNewAccount) return;
    accountChange.Stop();
    ClearTempCloudData();
    Services::Cloud().DiscardUnsent();
    if (!awaitsNewAccount) return;

    Log::Info("ID BEDA DENGAN SEBELOMNYA, AMBIL DARI CLOUD");
    accountChange = StartRoutine(WaitUntilTempDataNotNull(userId));
}

// Each visit to the main menu makes one attempt, unless a synchronisation is running anyway.
Routine CloudSaveSync::WaitUntilTempDataNotNull(std::string userID) {
    Log::Info("Waiting for the cloud copy of {}", userID);
    // The copy and the menu are both needed at the same moment. If the player leaves first, the
    // copy is dropped on the next visit and fetched anew.
    while (!tempCloudData || !InMainMenu()) {
        co_await Until([] { return InMainMenu(); });
        ClearTempCloudData();
        if (!timeOut.IsRunning()) Synchronize();
        // A failed attempt leaves tempCloudData empty, so the routine rests here until the player
        // leaves the menu.
        co_await Until([&] { return tempCloudData || !InMainMenu(); });
    }
    ApplyAccountChange(userID, *std::exchange(tempCloudData, std::nullopt));
}

void CloudSaveSync::ApplyAccountChange(const std::string& userID, CloudRecords fetched) {
    const auto save = OfflineDataManager::Instance();
    // Cleared first, because SaveCloudDataMobile would refuse the saves that follow while it is
    // set.
    awaitsNewAccount = false;
    save->loggedInUserId = userID;
    save->isLoggedIn = true;
    if (fetched.slot) Log::Info("LOAD FROM CLOUD TOTAL XP : {}", FormatNumber(fetched.slot->totalLevelXP));

    if (!fetched.slot) {
        save->SaveAllData({.gather = false});
    } else if (HasSameProgress(*fetched.slot, *save)) {
        ResetKeepingBackups(*save);
    } else {
        // GetCloudData never returns a slot without a global record, so this access holds. The id
        // and flag set above are repeated here because the record is about to be assigned over the
        // manager.
        fetched.global->loggedInUserId = userID;
        fetched.global->isLoggedIn = true;
        // Runs before the load, so the slot in use normally matches the cloud's text already and
        // LoadFromCloudCallback makes no second backup.
        AdoptCloudSlots();
        LoadFromCloudCallback(std::move(fetched));
    }

    FinishLoading();
    if (const auto panel = CloudLoginSystem::Existing()) panel->ShowAccountChangesDetectedPopup();
    Log::Info("DONE LOAD DATA ACC BARU. ID {}", userID);
}

void CloudSaveSync::LoadFromCloudCallback(CloudRecords records) {
    if (!InMainMenu()) return;
    FinishLoading();
    if (!records.global || !records.slot) return;

    // The local game of the slot that the cloud's takes is kept, unless it is that game already.
    const int slot = records.global->currUsedSlot;
    const auto copy = CloudCopy::FromValue(CloudValue());
    if (!copy || copy->slots.at(slot) != LocalSlotText(slot)) {
        // Without a backup the load is abandoned and the local game stays.
        if (!BackUpLocalText(GetPlayerPrefsKeySlot(slot))) return;
    }

    const auto save = OfflineDataManager::Instance();
    // The cast limits the assignment to the global part, leaving the rest of the manager alone.
    // The slot's part follows through TakeSlotRecord.
    static_cast<PlayerData_Storage_Global&>(*save) = std::move(*records.global);
    save->TakeSlotRecord(std::move(*records.slot));
    save->SaveAllData({.gather = false});
}

void CloudSaveSync::ShowLoader(float seconds) {
    ownsLoader = true;
    UIUtilityManager::Instance()->StartLoaderScreen(seconds);
}

// Someone else's loader is left alone, since closing it would drop what they do at its end.
void CloudSaveSync::FinishLoading() {
    // Code that depends on the panel's state must test it before calling this, as
    // OnSignedOutSynchronization does.
    SetPanelState(LoggingInState::NotLoggingIn);
    OfflineDataManager::Instance()->hasFinishedLoadSaveFile = true;
    // The exchange lets repeated calls close the loader only once.
    if (std::exchange(ownsLoader, false)) UIUtilityManager::Instance()->DoneLoaderScreen();
}

}  // namespace pundo
