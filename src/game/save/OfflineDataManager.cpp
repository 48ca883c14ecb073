/*
 * Holds the saved game in memory and moves it to and from storage. The object is itself both
 * records, global and per slot, so whole records are assigned through their base classes. A save
 * gathers values from their owners, writes both texts locally, and only then updates checkpoint
 * and the cloud. A load passes through TakeSlotRecord, which mends the record and sets the fields
 * and checkpoint alike. checkpoint is what the game returns to when a scene is left unsaved for
 * the main menu, and isSaveRequired tells AutoSave whether there is anything to write.
 */
#include "game/save/OfflineDataManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/scene/Application.h"
#include "engine/services/Services.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/save/LocalSave.h"
#include "game/save/SaveFailureNotice.h"
#include "game/save/SaveTexts.h"
#include "game/save/SavedSection.h"
#include "game/save/SlotRepair.h"
#include "game/save/cloud/CloudSaveSync.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/notices/PopupTextManager.h"

namespace pundo {

namespace {

constexpr float kSaveLoaderSeconds = 2;
constexpr float kSaveIconSeconds = 1;
constexpr const char* kManualSaveSource = "manual save";  // of its hold of escape while the loader shows

// Filled by static initialisers, before the application exists; never changed after.
std::vector<bool (*)(bool)>& Refusals() {
    // A local static is built on first use, so initialisers in other source files can add to it
    // whatever order they run in.
    static std::vector<bool (*)(bool)> refusals;
    return refusals;
}

bool IsSavingRefused(bool evenWhileOpen) {
    // One refusal is enough to stop a save.
    return std::ranges::any_of(Refusals(), [&](const auto refuses) { return refuses(evenWhileOpen); });
}

bool IsGameRunning() {
    const auto game = GameManager::Existing();
    // While a game is still loading this is false, so no values are gathered from owners that are
    // not ready.
    return game && game->isFinishLoading;
}

void ShowNotice(const std::string& textId, Substitutions substitutions = {}) {
    UIUtilityManager::Instance()->ShowPopUpWindow(
        PopUpWindowTypeEnum::Notice, {{.contentStringID = textId, .contentSubText = std::move(substitutions)}});
}

// Settings taken from the saves before, until the player has been told.
struct SettingsMended {
    bool untold = false;
};

// What a load had to mend of the slot's game, said once, in the player's language.
std::optional<PopUpWindowContent> RepairsNotice(const ReadSlotResult& read, int slot) {
    // Lines tell first where the game came from, then what was repaired. With none there is no
    // notice. Slots count from 0 in code and from 1 for the player, so slot 0 is shown as 1.
    std::vector<std::string> lines;
    if (read.source == SlotSource::Backup) lines.push_back(Localize("repaired-from-backup"));
    if (read.source == SlotSource::PreviousFile) lines.push_back(Localize("repaired-from-previous"));
    for (const auto& [label, value] : read.repairs) {
        lines.push_back(value.empty() ? Localize(label) : fmt::format("{}: {}", Localize(label), value));
    }
    if (lines.empty()) return std::nullopt;
    return PopUpWindowContent{.contentStringID = "saves-repaired",
                              .contentSubText = {{"{slot}", std::to_string(slot + 1)}, {"{value}", Join(lines, "\n")}}};
}

// Saves that exist but cannot be read are never passed over in silence.
void AddUnreadSaves(std::vector<PopUpWindowContent>& pages) {
    const auto notice = [&](const std::string& textId, Substitutions substitutions) {
        pages.push_back({.contentStringID = textId, .contentSubText = std::move(substitutions)});
    };
    const Preferences& saves = Services::EncryptedPreferences();
    const std::string folder = Application::Options().dataFolder.string();
    // The cases run from worst to mildest and at most one page is added. A second running copy is
    // left out of the unwritable case, as OnFirstFrame gives it a page of its own.
    if (saves.HoldsUnreadable()) {
        notice("saves-unreadable", {{"{value}", folder}});
    } else if (!saves.IsWritable() && !Services::IsSecondCopy()) {
        notice("saves-cannot-read", {{"{value}", folder}});
    } else {
        // The settings and key bindings in the plain preferences go aside as the saves do.
        const Preferences& plain = Services::PlainPreferences();
        std::vector<std::string> names;
        for (const Preferences* store : {&saves, &plain}) {
            for (const auto& path : store->KeptAside()) names.push_back(path.filename().string());
        }
        const std::string kept = Join(names, "\n");
        if (const auto& back = saves.BroughtBack()) {
            notice("saves-brought-back", {{"{value}", back->filename().string()}, {"{folder}", folder}});
        } else if (saves.ReadNothing()) {
            notice("saves-set-aside-none", {{"{value}", kept}, {"{folder}", folder}});
        } else if (!names.empty()) {
            notice("saves-set-aside", {{"{value}", kept}, {"{folder}", folder}});
        }
    }
}

}  // namespace

bool SaveRefusals::Add(bool (*refuses)(bool evenWhileOpen)) {
    Refusals().push_back(refuses);
    // Returning a value lets a static variable's initialiser make the call.
    return true;
}

void OfflineDataManager::Describe(Type<OfflineDataManager>& type) {
    type.Field("localSaveOnly", &OfflineDataManager::localSaveOnly);
    type.Field("internetCheckUrl", &OfflineDataManager::internetCheckUrl);
    type.Field("internetCheckTimeout", &OfflineDataManager::internetCheckTimeout);
    type.Field("onBGMValueChanged", &OfflineDataManager::onBGMValueChanged);
    type.Field("OnSFXValueChanged", &OfflineDataManager::OnSFXValueChanged);
    type.Field("onLanguagedChanged", &OfflineDataManager::onLanguagedChanged);
    type.Operation("ManualSave", &OfflineDataManager::ManualSave);
    type.Operation("MarkSaveIsRequired", &OfflineDataManager::MarkSaveIsRequired);
}

// The local records are read at once, so that no save can ever write the defaults over them.
void OfflineDataManager::InitializeAwake() {
    cloud = Object()->GetOrAdd<CloudSaveSync>();
    ResetAllData(false, false, true);
    // The global record comes first because it holds currUsedSlot, which the slot load reads. Both
    // come after the reset, so whatever they do not find keeps its default.
    LoadGlobalData();
    LoadPlayerPrefsDataOffline(false);
    Scenes::OnUnloaded().Add(this, &OfflineDataManager::OnSceneUnloaded);
}

void OfflineDataManager::OnFirstFrame() {
    // What the loads in InitializeAwake had to mend waits until here, and all of it is shown as
    // pages of one window.
    std::vector<PopUpWindowContent> pages;
    if (Services::IsSecondCopy()) pages.push_back({.contentStringID = "save-second-copy"});
    AddUnreadSaves(pages);
    // The exchange clears the mark, so the player is told once.
    if (std::exchange(World<SettingsMended>().untold, false))
        pages.push_back({.contentStringID = "saves-settings-repaired"});
    if (untoldRepairs) pages.push_back(*std::exchange(untoldRepairs, std::nullopt));
    if (!pages.empty()) UIUtilityManager::Instance()->ShowPopUpWindow(PopUpWindowTypeEnum::Notice, pages);
    if (localSaveOnly) {
        hasFinishedLoadSaveFile = true;
    } else {
        cloud->InitialLoadAfterLogin();
    }
}

bool OfflineDataManager::SaveAllData(SaveOptions options) {
    // A refusal leaves the fields and isSaveRequired untouched, so a later AutoSave tries again.
    if (IsSavingRefused(options.evenWhileOpen)) return false;

    const bool gathers = options.gather && IsGameRunning();
    // Worked out before SaveData clears isSaveRequired. If a change was marked but its owners were
    // not asked, as with gather false in a running game, the written file may lack it, so the mark
    // is put back below and the next AutoSave writes it. With no GameManager nothing is held back.
    const bool leavesChangesUnwritten = isSaveRequired && !gathers && GameManager::HasInstance();
    if (gathers) SavedSections::Gather(*this);
    SaveGeneral();
    if (!SaveData(options.toCloud)) return false;

    isSaveRequired = leavesChangesUnwritten;
    if (options.withIcon && IsGameRunning()) UIUtilityManager::Instance()->ShowAutoSaveIcon(kSaveIconSeconds);
    return true;
}

void OfflineDataManager::SaveGeneral() {
    lastSavedVersion = Application::Options().version;
    timeStamp = CurrentSaveTimeStamp();
    // These sections are gathered even when the caller asked for no full gather.
    if (IsGameRunning()) SavedSections::GatherEverySave(*this);
}

bool OfflineDataManager::SaveData(bool saveToCloud) {
    // The copy takes only the slot part of this object. It is written now and becomes checkpoint
    // if the write succeeds.
    PlayerData_Storage_Per_Slot record = *this;
    record.timeStamp = CurrentSaveTimeStamp();
    const std::string globalText = ToJson<PlayerData_Storage_Global>(*this);
    const std::string slotText = SlotToJson(record);

    // Both texts go in one call, so settings and slot are written together or not at all. On
    // failure checkpoint stays at the earlier game and the save remains due.
    if (!SaveDataLocally({{GetPlayerPrefsKeyGlobal(), globalText}, {GetPlayerPrefsKeySlot(currUsedSlot), slotText}})) {
        isSaveRequired = true;
        return false;
    }

    checkpoint = std::move(record);
    isSaveRequired = false;
    // The cloud receives the very texts that were stored locally.
    if (saveToCloud) cloud->SaveCloudDataMobile(globalText, slotText, currUsedSlot);
    if (const auto game = GameManager::Existing()) game->ResetAutoSaveTimer();
    return true;
}

void OfflineDataManager::AutoSave() {
    if (isSaveRequired) SaveAllData();
}

// A save that fails shows the notice that says why, and no loader over it.
void OfflineDataManager::ManualSave() {
    const AskedSave asked;
    // Asked beforehand, because SaveAllData returns false for a refusal and for a failed write
    // alike.
    const bool refused = IsSavingRefused(false);
    const bool written = SaveAllData({.toCloud = true, .withIcon = true});
    if (const auto game = GameManager::Existing()) game->ResetAutoSaveTimer();
    // Only a failed write stops here. A refused save still shows the loader, but done then leaves
    // out the word that the game was saved.
    if (!written && !refused) return;

    // The hold is released in done under the same source name; without that escape would stay
    // held.
    ScreenHolds::HoldEscape(kManualSaveSource);
    // The loader ends with a word that the game is safe, over the pause panel too.
    const auto done = [written] {
        ScreenHolds::ReleaseEscape(kManualSaveSource);
        if (written) Notify("pause-saved", {.bypassStopNotify = true});
    };
    UIUtilityManager::Instance()->StartLoaderScreen(kSaveLoaderSeconds, "", {this, done}, true);
}

void OfflineDataManager::SaveAtSavePoint() {
    const AskedSave asked;
    const bool refused = IsSavingRefused(false);
    if (SaveAllData({.withIcon = true}) || refused) {
        UIUtilityManager::Instance()->StartLoaderScreen(kSaveLoaderSeconds, "", {}, true);
    }
}

void OfflineDataManager::BeforeSceneChange(bool toMainMenu) {
    if (!GameManager::HasInstance()) {
        // With no game there are no owners to ask, so the fields as they stand become the point to
        // return to.
        checkpoint = *this;
    } else if (IsSavingRefused(false)) {
        LeaveSceneUnsaved(toMainMenu);
    } else {
        SaveAllData();
    }
}

// Owners write some fields at once and hand the rest over when asked, so between saves the fields are half new.
void OfflineDataManager::LeaveSceneUnsaved(bool toMainMenu) {
    if (toMainMenu) {
        // Only a mark is set here. The checkpoint is put back in OnSceneUnloaded, so what the
        // scene's objects write while it closes is discarded too.
        returnToCheckpoint = true;
    } else if (IsGameRunning()) {
        // Towards another scene the game goes on, so current values are gathered into memory
        // though nothing reaches storage.
        SavedSections::Gather(*this);
        SaveGeneral();
    }
}

void OfflineDataManager::OnSceneUnloaded() {
    // Ordinary unloads end here, and the exchange makes each return happen once.
    if (!std::exchange(returnToCheckpoint, false)) return;
    // Naming the base class restores the slot's game and leaves the global settings alone.
    PlayerData_Storage_Per_Slot::operator=(checkpoint);
    isSaveRequired = false;
}

void OfflineDataManager::ResetAllData(bool, bool includeSave, bool resetGlobal) {
    if (resetGlobal) ResetGlobalData();
    ResetSlotData();
    isSendAnalytics = 0;
    // Without includeSave the defaults stay in memory and the stored game is untouched.
    if (includeSave) SaveData(true);
}

void OfflineDataManager::ResetGlobalData() {
    // The slot number, the login and fov survive a reset; the other global fields take their
    // defaults.
    const PlayerData_Storage_Global fresh{
        .currUsedSlot = currUsedSlot, .isLoggedIn = isLoggedIn, .loggedInUserId = loggedInUserId, .fov = fov};
    PlayerData_Storage_Global::operator=(fresh);
    // The volumes go through their setters so that listeners hear of the reset.
    SetBGMVol(fresh.bgmVol);
    SetSFXVol(fresh.sfxVol);
}

void OfflineDataManager::ResetSlotData() {
    PlayerData_Storage_Per_Slot fresh;
    // The kept parts must be copied out before TakeSlotRecord overwrites them.
    fresh.KeepPartsThroughNewGame(*this);
    TakeSlotRecord(std::move(fresh));
}

void OfflineDataManager::SwitchSaveSlot(int slot) {
    cloud->ClearTempCloudData();
    // The reset comes before the load because an empty slot yields no record, and the previous
    // slot's game would otherwise stay in the fields.
    ResetAllData(false, false, false);
    hasFinishedLoadSaveFile = false;
    currUsedSlot = ValidSlot(slot);
    LoadPlayerPrefsDataOffline(true);
    // Here the notice is shown at once, without waiting for OnFirstFrame.
    if (untoldRepairs) {
        UIUtilityManager::Instance()->ShowPopUpWindow(PopUpWindowTypeEnum::Notice,
                                                      {*std::exchange(untoldRepairs, std::nullopt)});
    }
}

// Settings that do not read are taken from the saves before the last write, and the player is told.
void OfflineDataManager::LoadGlobalData() {
    const std::string text = LocalGlobalText();
    auto record = ParseGlobalRecord(text);
    if (!record && IsDamagedSaveText(text)) {
        const auto previous = Services::EncryptedPreferences().Previous();
        const auto found = previous ? previous->find(GetPlayerPrefsKeyGlobal()) : KeyValues::const_iterator{};
        // Without earlier saves found points at nothing, so previous is tested before found is
        // compared.
        if (previous && found != previous->end()) record = ParseGlobalRecord(found->second);
        World<SettingsMended>().untold = record.has_value();
        if (record) Log::Warning("The settings do not read, and are taken from the saves before the last write");
    }
    // With no readable record the values set by the reset remain.
    if (!record) return;
    PlayerData_Storage_Global::operator=(*record);
    Log::Info("DONE LOAD GLOBAL");
}

// A value that does not read, or a record that does not read at all, hides nothing: it is taken from the copy before
// it, and the player is told.
void OfflineDataManager::LoadPlayerPrefsDataOffline(bool setFinishedLoad) {
    ReadSlotResult read = ReadSlot(currUsedSlot);
    untoldRepairs = RepairsNotice(read, currUsedSlot);
    if (read.record) TakeSlotText(read.text, std::move(*read.record));
    // Loading counts as finished even when the slot held no record; the fields then stay as they
    // were reset.
    if (setFinishedLoad) hasFinishedLoadSaveFile = true;
}

void OfflineDataManager::LoadOfflineJsonDataSlot(std::string_view theJson) {
    auto record = ParseOfflineJsonData(theJson);
    // A text that does not parse changes nothing.
    if (record) TakeSlotText(theJson, std::move(*record));
}

void OfflineDataManager::TakeSlotText(std::string_view theJson, PlayerData_Storage_Per_Slot record) {
    // Parts absent from the text are taken from the present fields, so this must run before they
    // are replaced.
    record.KeepPartsThatTheTextLacks(theJson, *this);
    TakeSlotRecord(std::move(record));
}

void OfflineDataManager::TakeSlotRecord(PlayerData_Storage_Per_Slot record) {
    record.MendTakenParts();
    // These three fields start empty after every load, whatever the text held.
    record.businessCurrXp = 0;
    record.activeBrothID.clear();
    record.brothRemainingDays = 0;

    // Copied first and moved second, so the fields and checkpoint start out equal.
    PlayerData_Storage_Per_Slot::operator=(record);
    checkpoint = std::move(record);
}

namespace {

SlotSummary SummaryOf(const std::optional<PlayerData_Storage_Per_Slot>& record) {
    // A slot without a game gives the default summary, and a game without a CurrentDay entry gives
    // day 0.
    if (!record) return {};
    const auto* day =
        FindBy(record->businessStatsDataList, &BusinessStatSaveData::type, BusinessStatTypeEnum::CurrentDay);
    return {.day = day ? RoundToInt(day->value) : 0,
            .levelXP = RoundToInt(record->totalLevelXP),
            .rankTierIdx = record->businessCurrTierIdx,
            .money = record->money,
            .timeStamp = record->timeStamp,
            .playerName = record->playerName,
            .moneyMaterial = record->moneyMaterial};
}

// The newest backup of the slot that holds a game.
std::optional<std::string> ReplacedGameKey(int slot) {
    const Preferences& store = Services::EncryptedPreferences();
    for (const std::string& key : BackupKeysOf(store.All(), GetPlayerPrefsKeySlot(slot))) {
        // Backups that do not parse are passed over; the first that does is taken.
        if (ParseOfflineJsonData(store.Text(key))) return key;
    }
    return std::nullopt;
}

}  // namespace

SlotSummary OfflineDataManager::GetPlayerData(int slot) const {
    // This reads what is stored, so for the slot in use unsaved changes do not show.
    return SummaryOf(ReadSlot(slot).record);
}

std::optional<SlotSummary> OfflineDataManager::GetReplacedGame(int slot) const {
    const auto key = ReplacedGameKey(slot);
    if (!key) return std::nullopt;
    return SummaryOf(ParseOfflineJsonData(Services::EncryptedPreferences().Text(*key)));
}

bool OfflineDataManager::RestoreReplacedGame(int slot) {
    const auto key = ReplacedGameKey(slot);
    if (!key) return false;
    const std::string slotKey = GetPlayerPrefsKeySlot(slot);
    const std::string replaced = Services::EncryptedPreferences().Text(*key);
    // One call swaps the two texts: with A in the slot and B in the backup, the slot gets B and
    // the backup A, so neither is dropped.
    if (!SaveDataLocally({{slotKey, replaced}, {*key, LocalSlotText(slot)}})) return false;
    Log::Info("The game of slot {} is swapped with its backup {}", slot, *key);
    // The slot in use must be loaded again, or the next save would write the old game over the
    // restored one.
    if (slot == currUsedSlot) SwitchSaveSlot(slot);
    return true;
}

void OfflineDataManager::LogOut() {
    // The slot and global keys carry a suffix after this one, so the saved games stay.
    SaveDataLocally({{MOBILE_PREFS_KEY, ""}});
}

void OfflineDataManager::SetBGMVol(float volume) {
    // The field is set before the event, so a listener that reads it finds the new volume.
    bgmVol = volume;
    onBGMValueChanged.Raise(volume);
}

void OfflineDataManager::SetSFXVol(float volume) {
    sfxVol = volume;
    OnSFXValueChanged.Raise(volume);
}

void OfflineDataManager::SetLanguageUsed(Language language) {
    languageUsed = language;
    onLanguagedChanged.Raise(language);
}

// The loader covers the check and is closed before either callback runs. On failure onNoInternet
// comes before the message: 2 opens a notice window, 1 queues a popup on the left, and other
// values show nothing.
bool OfflineDataManager::CheckForInternet(int popUpTypeOnFail, const std::string& noInternetPopUpTextStringID,
                                          Callback<> onSuccess, Callback<> onNoInternet) {
    const auto overlays = UIUtilityManager::Instance();
    overlays->StartLoaderScreen(-1);
    const bool connected = Services::Web().CanReach(internetCheckUrl, internetCheckTimeout);
    overlays->DoneLoaderScreen();
    if (connected) {
        onSuccess();
        return true;
    }

    onNoInternet();
    if (popUpTypeOnFail == 2) ShowNotice(noInternetPopUpTextStringID);
    if (popUpTypeOnFail == 1) {
        PopupTextManager::Instance()->AddTextToQueue({noInternetPopUpTextStringID}, PopupTextManager::LEFT_POP_UP);
    }
    return false;
}

}  // namespace pundo
