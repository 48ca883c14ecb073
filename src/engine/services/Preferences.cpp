#include "engine/services/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/services/storage/DataFolder.h"

namespace pundo {

namespace {

// The key is kept twice, so that either copy brings back the other.
constexpr std::array<std::string_view, 2> kKeyFileNames = {"install.key", "install.key.copy"};

}  // namespace

Preferences::Preferences(const DataFolder& dataFolder, std::string_view name, Protection protection)
    : folder(dataFolder), file(dataFolder.Path() / name) {
    if (protection == Protection::Encrypted) {
        LoadEncrypted();
    } else if (readState && !LoadFrom(file.Path()) && LoadFrom(file.PreviousPath())) {
        Log::Warning("{} is read in its place", file.PreviousPath().string());
    }
    if (!readState) Log::Error("Preferences are read-only: {}", readState.error);
}

std::string Preferences::Text(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

int Preferences::Int(std::string_view key, int fallback) const {
    const std::string text = Text(key);
    int number = fallback;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void Preferences::Set(std::string_view key, std::string text) {
    changed = changed || !Has(key) || Text(key) != text;
    values[std::string(key)] = std::move(text);
}

void Preferences::Set(std::string_view key, int number) {
    Set(key, std::to_string(number));
}

void Preferences::Remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed = true;
}

ServiceResult Preferences::Flush() {
    return changed ? Write(values) : ServiceResult{};
}

ServiceResult Preferences::Commit(const KeyValues& changes) {
    KeyValues next = values;
    for (const auto& [key, text] : changes) next[key] = text;

    ServiceResult result = Write(next);
    if (result) values = std::move(next);
    return result;
}

// Whichever copy of the key opens the saves is the key. Without one that does, the saves are left as they are: they
// may open again once a copy of the key is put back.
void Preferences::LoadEncrypted() {
    std::vector<std::string> keys;  // each different one once, the first file's first
    bool keysAgree = true;
    for (const std::string_view name : kKeyFileNames) {
        const auto key = ReadWholeFile(folder.Path() / name);
        const bool valid = key && Cipher::FromKey(*key);
        keysAgree = keysAgree && valid && (keys.empty() || keys.front() == *key);
        if (valid && std::ranges::find(keys, *key) == keys.end()) keys.push_back(*key);
    }

    const auto tryKeys = [&](const std::filesystem::path& path) {
        const auto content = ReadWholeFile(path);
        for (const std::string& key : keys) {
            const auto opened = content ? Cipher::FromKey(key)->Decrypt(*content) : std::nullopt;
            auto decoded = opened ? DecodeKeyValues(*opened) : std::nullopt;
            if (!decoded) continue;
            values = std::move(*decoded);
            UseKey(key);
            return true;
        }
        return false;
    };

    const bool hasSaves = MayExist(file.Path()) || MayExist(file.PreviousPath());
    if (!ReadWholeFile(file.Path()) && MayExist(file.Path())) {
        readState = {"cannot read " + file.Path().string()};
    } else if (hasSaves && tryKeys(file.Path())) {
    } else if (hasSaves && tryKeys(file.PreviousPath())) {
        if (MayExist(file.Path())) SetAside(file.Path());
        Log::Warning("{} is read in its place", file.PreviousPath().string());
    } else if (BringBackKeptAside(keys)) {
        // Saves that an earlier start could not open, with a key that was wrong then.
        UseKey(storedKey);
    } else if (!hasSaves) {
        UseKey(keys.empty() ? Cipher::NewKey() : keys.front());
    } else if (keysAgree) {
        // Both copies of the key agree, so it is the saves that are damaged.
        for (const auto& path : {file.Path(), file.PreviousPath()}) {
            if (MayExist(path)) SetAside(path);
        }
        readNothing = true;
        UseKey(keys.front());
    } else {
        holdsUnreadable = true;
        readState = {fmt::format("the saves in {} do not open with the key of this install", folder.Path().string())};
        return;
    }
    if (readState) MendKeys();
}

// Of the saves that earlier starts set aside, the newest that opens with one of the keys takes the place of those that
// do not open, which go aside in their turn.
bool Preferences::BringBackKeptAside(const std::vector<std::string>& keys) {
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> kept;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), error)) {
        const std::string name = entry.path().filename().string();
        const bool isKept = name.starts_with(file.Path().filename().string() + ".damaged-") ||
                            name.starts_with(file.PreviousPath().filename().string() + ".damaged-");
        if (isKept) kept.emplace_back(entry.last_write_time(error), entry.path());
    }
    std::ranges::sort(kept, std::greater{});
    for (const auto& [time, path] : kept) {
        const auto content = ReadWholeFile(path);
        for (const std::string& key : keys) {
            const auto opened = content ? Cipher::FromKey(key)->Decrypt(*content) : std::nullopt;
            auto decoded = opened ? DecodeKeyValues(*opened) : std::nullopt;
            if (!decoded || !folder.CheckWritable()) continue;
            for (const auto& unread : {file.Path(), file.PreviousPath()}) {
                if (MayExist(unread)) SetAside(unread);
            }
            std::filesystem::rename(path, file.Path(), error);
            if (error) {
                readState = {fmt::format("cannot bring {} back: {}", path.string(), error.message())};
                return false;
            }
            Log::Warning("{} opens with a key at hand, and is brought back as {}", path.string(), file.Path().string());
            values = std::move(*decoded);
            storedKey = key;
            broughtBack = path;
            return true;
        }
    }
    return false;
}

void Preferences::UseKey(const std::string& key) {
    cipher = Cipher::FromKey(key);
    for (const std::string_view name : kKeyFileNames) {
        const auto path = folder.Path() / name;
        if (ReadWholeFile(path) != key) unwrittenKeys.push_back(path);
    }
    storedKey = key;
}

// A new key is stored just before the first text that needs it; a missing or damaged copy at once.
void Preferences::MendKeys() {
    if (unwrittenKeys.empty() || unwrittenKeys.size() == kKeyFileNames.size() || !folder.CheckWritable()) return;
    for (const auto& path : unwrittenKeys) Log::Warning("{} is missing or damaged, and is made again", path.string());
    if (const auto mended = WriteKeys(); !mended) Log::Warning("The key could not be mended: {}", mended.error);
}

ServiceResult Preferences::WriteKeys() {
    while (!unwrittenKeys.empty()) {
        const DurableFile copy(unwrittenKeys.back(), DurableFile::Previous::Dropped);
        if (auto stored = copy.Write(storedKey); !stored) return stored;
        unwrittenKeys.pop_back();
    }
    return {};
}

std::optional<KeyValues> Preferences::Previous() const {
    const auto content = ReadWholeFile(file.PreviousPath());
    if (!content) return std::nullopt;
    const auto opened = cipher ? cipher->Decrypt(*content) : content;
    return opened ? DecodeKeyValues(*opened) : std::nullopt;
}

bool Preferences::LoadFrom(const std::filesystem::path& path) {
    auto content = ReadWholeFile(path);
    if (!content) {
        if (MayExist(path)) readState = {"cannot read " + path.string()};
        return false;
    }

    auto decoded = DecodeKeyValues(*content);
    if (!decoded) {
        SetAside(path);
        return false;
    }
    values = std::move(*decoded);
    return true;
}

void Preferences::SetAside(const std::filesystem::path& path) {
    if (!folder.CheckWritable()) {
        Log::Warning("{} is damaged", path.string());
        return;
    }

    const std::string kept = fmt::format("{}.damaged-{}", path.string(), RandomIdentifier());
    std::error_code error;
    std::filesystem::rename(path, kept, error);
    if (error) {
        readState = {fmt::format("cannot set {} aside: {}", path.string(), error.message())};
    } else {
        keptAside.emplace_back(kept);
    }
    Log::Warning("{} is damaged, and is kept as {}", path.string(), kept);
}

ServiceResult Preferences::Write(const KeyValues& content) {
    if (auto writable = folder.CheckWritable(); !writable) return writable;
    if (!readState) return readState;
    // Texts wait only for a key that no file holds yet: a missing copy is mended at the next chance.
    const bool keyIsStored = unwrittenKeys.size() < kKeyFileNames.size();
    if (auto keys = WriteKeys(); !keys && !keyIsStored) return keys;

    // The cipher already shows any change to an encrypted file.
    const std::string text = EncodeKeyValues(content, !cipher);
    ServiceResult result = file.Write(cipher ? cipher->Encrypt(text) : text);
    if (result) changed = false;
    return result;
}

}  // namespace pundo
