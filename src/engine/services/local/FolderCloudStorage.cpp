/*
 * Keeps an account's key-value pairs as one file in a shared folder. Set only fills the unsent
 * map; Synchronize later signs in, reads the stored values, lays the unsent ones over them and
 * writes the whole map back. Text answers from the unsent values first, then from disk. The unsent
 * map is emptied after an exchange whether or not it succeeded.
 */
#include "engine/services/local/FolderCloudStorage.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/services/storage/Cipher.h"
#include "engine/services/storage/DataFolder.h"

namespace pundo {

namespace {

constexpr std::string_view kAccountFileName = "account";

}  // namespace

FolderCloudStorage::FolderCloudStorage(std::filesystem::path cloudFolder, const DataFolder& data)
    : folder(std::move(cloudFolder)), dataFolder(data) {}

bool FolderCloudStorage::IsAvailable() const {
    return !folder.empty() && Mode() != ServiceMode::Refusing;
}

std::string FolderCloudStorage::Text(std::string_view key) const {
    if (const auto found = unsent.find(key); found != unsent.end()) return found->second;
    if (folder.empty()) return {};
    // A missing key and an unreadable file both give an empty text here; CannotRead tells them
    // apart after an exchange.
    return ReadValues(ReadAccount()).value_or(KeyValues{})[std::string(key)];
}

void FolderCloudStorage::Set(std::string_view key, std::string text) {
    unsent[std::string(key)] = std::move(text);
}

void FolderCloudStorage::Synchronize() {
    Later([this] {
        const ServiceResult result = CheckMode() ? Exchange() : CheckMode();
        // Sent later, a value could replace what another device has written meanwhile.
        DiscardUnsent();
        // Raised after the discard, so a value that a listener sets now waits for the next
        // exchange.
        onSynchronized.Raise(result);
    });
}

std::string FolderCloudStorage::ReadAccount() const {
    const std::string content = ReadWholeFile(folder / kAccountFileName).value_or("");
    return content.substr(0, content.find_first_of("\r\n"));
}

DurableFile FolderCloudStorage::ValuesFile(std::string_view account) const {
    return DurableFile(folder / (Fingerprint(account) + ".values"));
}

// The copy before them when the values do not read, and nothing when neither does: the file may be half way through
// its journey, or damaged.
std::optional<KeyValues> FolderCloudStorage::ReadValues(std::string_view account) const {
    const DurableFile file = ValuesFile(account);
    bool exists = false;
    for (const auto& path : {file.Path(), file.PreviousPath()}) {
        if (!MayExist(path)) continue;
        exists = true;
        if (auto values = DecodeKeyValues(ReadWholeFile(path).value_or(""))) return values;
    }
    // Empty values are returned only when both files are known to be absent, as for a new account.
    // Otherwise the next write would replace stored values with the unsent ones alone.
    if (exists) return std::nullopt;
    return KeyValues{};
}

// Before the next write would put it where the good copy before it is.
void FolderCloudStorage::SetAsideIfDamaged(const DurableFile& file) const {
    // Exchange calls this once some copy has decoded. Moving the damaged file away leaves the path
    // free, so the write finds nothing to keep and the good previous copy stays.
    const auto content = ReadWholeFile(file.Path());
    if (!content || DecodeKeyValues(*content) || !dataFolder.CheckWritable()) return;
    const std::string kept = fmt::format("{}.damaged-{}", file.Path().string(), RandomIdentifier());
    std::error_code error;
    std::filesystem::rename(file.Path(), kept, error);
    if (!error)
        Log::Warning("{} is damaged, and is kept as {}; the copy before it is read", file.Path().string(), kept);
}

ServiceResult FolderCloudStorage::SignIn() {
    // A new account is made only when the file is known to be absent; one that merely cannot be
    // read keeps its user.
    if (!MayExist(folder / kAccountFileName)) {
        if (auto writable = dataFolder.CheckWritable(); !writable) return writable;
        std::error_code ignored;
        std::filesystem::create_directory(folder, ignored);
        if (auto made = DurableFile(folder / kAccountFileName).Write(RandomIdentifier() + "\n"); !made) return made;
    }

    const std::string account = ReadAccount();
    if (account.empty()) return {"no account is named in " + (folder / kAccountFileName).string()};
    // The first exchange announces too, because the remembered account starts empty.
    if (account != announcedAccount) {
        announcedAccount = account;
        onUserChanged.Raise(account);
    }
    return {};
}

ServiceResult FolderCloudStorage::Exchange() {
    if (folder.empty()) return {"no cloud folder is set"};
    if (auto signedIn = SignIn(); !signedIn) return signedIn;

    const DurableFile file = ValuesFile(announcedAccount);
    auto values = ReadValues(announcedAccount);
    cannotRead = !values;
    if (!values) return {"cannot read " + file.Path().string() + " nor the copy before it"};
    SetAsideIfDamaged(file);
    // With nothing to send, the exchange only signs in and checks that the values can be read.
    if (unsent.empty()) return {};

    if (auto writable = dataFolder.CheckWritable(); !writable) return writable;
    // Stored a=1, b=2 with unsent b=3 becomes a=1, b=3; keys not set here keep what is in the
    // file.
    for (const auto& [key, text] : unsent) (*values)[key] = text;
    return file.Write(EncodeKeyValues(*values, true));
}

}  // namespace pundo
