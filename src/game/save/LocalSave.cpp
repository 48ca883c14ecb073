/*
 * Reads and writes the game's texts by key in the encrypted preferences. Both writing functions go
 * through Commit, which reports the outcome, good or bad, to the save failure notice.
 */
#include "game/save/LocalSave.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/save/SaveFailureNotice.h"
#include "game/save/SaveTexts.h"

namespace pundo {

namespace {

bool Commit(const KeyValues& texts) {
    const ServiceResult result = Services::EncryptedPreferences().Commit(texts);
    if (!result) Log::Error("The game was not saved: {}", result.error);
    NoteSaveResult(result);
    return static_cast<bool>(result);
}

}  // namespace

std::string GetPlayerPrefsKeyGlobal() {
    return fmt::format("{}_global", MOBILE_PREFS_KEY);
}

std::string GetPlayerPrefsKeySlot(int slot) {
    return fmt::format("{}_{}", MOBILE_PREFS_KEY, slot);
}

std::string LocalGlobalText() {
    return Services::EncryptedPreferences().Text(GetPlayerPrefsKeyGlobal());
}

std::string LocalSlotText(int slot) {
    return Services::EncryptedPreferences().Text(GetPlayerPrefsKeySlot(slot));
}

bool SaveDataLocally(KeyValues texts) {
    const Preferences& store = Services::EncryptedPreferences();
    KeyValues backups;
    for (const auto& [key, text] : texts) {
        const std::string old = store.Text(key);
        // A readable old text is simply replaced; only a damaged one that is about to change gets
        // a backup.
        if (old != text && IsDamagedSaveText(old)) backups[BackupKeyFor(store, key, old)] = old;
    }
    // Backups join the same commit, so a damaged text is not overwritten without its copy. On an
    // equal key the caller's text stays.
    texts.merge(backups);
    return Commit(texts);
}

bool BackUpLocalText(const std::string& key) {
    const Preferences& store = Services::EncryptedPreferences();
    const std::string text = store.Text(key);
    return text.empty() || Commit({{BackupKeyFor(store, key, text), text}});
}

}  // namespace pundo
