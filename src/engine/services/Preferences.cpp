#include "engine/services/Preferences.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Log.h"
#include "engine/services/storage/DataFolder.h"

namespace pundo {

namespace {

constexpr std::string_view kKeyFileName = "install.key";

}  // namespace

Preferences::Preferences(const DataFolder& dataFolder, std::string_view name, Protection protection)
    : folder(dataFolder), file(dataFolder.Path() / name) {
    if (protection == Protection::Encrypted) LoadKey();
    if (readState && !LoadFrom(file.Path()) && LoadFrom(file.PreviousPath())) {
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

void Preferences::LoadKey() {
    const auto path = folder.Path() / kKeyFileName;
    if (auto key = ReadWholeFile(path)) {
        cipher = Cipher::FromKey(std::move(*key));
        if (cipher) return;
        SetAside(path);
    } else if (MayExist(path)) {
        readState = {"cannot read " + path.string()};
        return;
    }
    unwrittenKey = Cipher::NewKey();
    cipher = Cipher::FromKey(unwrittenKey);
}

bool Preferences::LoadFrom(const std::filesystem::path& path) {
    auto content = ReadWholeFile(path);
    if (!content) {
        if (MayExist(path)) readState = {"cannot read " + path.string()};
        return false;
    }

    if (cipher) content = cipher->Decrypt(*content);
    auto decoded = content ? DecodeKeyValues(*content) : std::nullopt;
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
    if (error) readState = {fmt::format("cannot set {} aside: {}", path.string(), error.message())};
    Log::Warning("{} is damaged, and is kept as {}", path.string(), kept);
}

ServiceResult Preferences::Write(const KeyValues& content) {
    if (auto writable = folder.CheckWritable(); !writable) return writable;
    if (!readState) return readState;

    if (!unwrittenKey.empty()) {
        if (auto stored = DurableFile(folder.Path() / kKeyFileName).Write(unwrittenKey); !stored) return stored;
        unwrittenKey.clear();
    }

    // The cipher already shows any change to an encrypted file.
    const std::string text = EncodeKeyValues(content, !cipher);
    ServiceResult result = file.Write(cipher ? cipher->Encrypt(text) : text);
    if (result) changed = false;
    return result;
}

}  // namespace pundo
