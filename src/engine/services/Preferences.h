#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/ServiceResult.h"
#include "engine/services/storage/Cipher.h"
#include "engine/services/storage/DurableFile.h"
#include "engine/services/storage/KeyValues.h"

namespace pundo {

class DataFolder;

// Texts and numbers kept under keys in one file of the data folder.
// A damaged file is set aside, never overwritten, and the previous good one is read in its place. An encrypted file
// keeps two copies of its key; saves that open with neither are left as they are, and nothing is written over them.
class Preferences {
public:
    enum class Protection { Plain, Encrypted };

    Preferences(const DataFolder& folder, std::string_view name, Protection protection);

    bool Has(std::string_view key) const { return values.contains(key); }
    const KeyValues& All() const { return values; }
    std::string Text(std::string_view key) const;  // empty when absent
    int Int(std::string_view key, int fallback = 0) const;

    // These change the values in memory; they reach the disk with the next Flush or Commit.
    void Set(std::string_view key, std::string text);
    void Set(std::string_view key, int number);
    void Remove(std::string_view key);
    ServiceResult Flush();

    // Sets and writes all the changes together. On failure none of them is made.
    ServiceResult Commit(const KeyValues& changes);

    // False once a file that exists could not be read: then nothing is written over it.
    bool IsWritable() const { return static_cast<bool>(readState); }
    // Saves that open with no copy of the key, which are kept where they are.
    bool HoldsUnreadable() const { return holdsUnreadable; }
    // The damaged files that this start has set aside, as they are now called.
    const std::vector<std::filesystem::path>& KeptAside() const { return keptAside; }
    // True when the saves were set aside and none of them could be read: the game starts afresh.
    bool ReadNothing() const { return readNothing; }
    // Saves set aside by an earlier start that open with a key at hand, and were brought back as they were called.
    const std::optional<std::filesystem::path>& BroughtBack() const { return broughtBack; }

    // The values as the write before the last one left them, as far as that file reads: where a text that turns out
    // to be damaged may be taken back from.
    std::optional<KeyValues> Previous() const;

    DurableFile& File() { return file; }

private:
    void LoadEncrypted();
    void UseKey(const std::string& key);
    void MendKeys();
    ServiceResult WriteKeys();
    bool LoadFrom(const std::filesystem::path& path);
    bool BringBackKeptAside(const std::vector<std::string>& keys);
    void SetAside(const std::filesystem::path& path);
    ServiceResult Write(const KeyValues& content);

    const DataFolder& folder;
    DurableFile file;
    std::optional<Cipher> cipher;
    std::string storedKey;
    std::vector<std::filesystem::path> unwrittenKeys;  // copies of the key still to be written
    ServiceResult readState;                           // a file that exists but could not be read bars all writing
    bool holdsUnreadable = false;
    std::vector<std::filesystem::path> keptAside;
    bool readNothing = false;
    std::optional<std::filesystem::path> broughtBack;
    KeyValues values;
    bool changed = false;
};

}  // namespace pundo
