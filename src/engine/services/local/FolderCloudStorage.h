#pragma once

#include <filesystem>
#include <optional>

#include "engine/services/CloudStorage.h"
#include "engine/services/storage/DurableFile.h"
#include "engine/services/storage/KeyValues.h"

namespace pundo {

class DataFolder;

// Cloud storage in a folder, which any file synchronising tool can carry to other machines.
// Its file "account" names the signed-in user, and each account's values have a file of their own.
class FolderCloudStorage : public CloudStorage {
public:
    // An empty path makes the service unavailable.
    FolderCloudStorage(std::filesystem::path folder, const DataFolder& dataFolder);

    bool IsAvailable() const override;
    std::string Text(std::string_view key) const override;
    void Set(std::string_view key, std::string text) override;
    void DiscardUnsent() override { unsent.clear(); }
    void Synchronize() override;
    bool CannotRead() const override { return cannotRead; }

private:
    std::string ReadAccount() const;
    DurableFile ValuesFile(std::string_view account) const;
    std::optional<KeyValues> ReadValues(std::string_view account) const;
    void SetAsideIfDamaged(const DurableFile& file) const;
    ServiceResult SignIn();
    ServiceResult Exchange();

    std::filesystem::path folder;
    const DataFolder& dataFolder;
    std::string announcedAccount;
    KeyValues unsent;
    bool cannotRead = false;
};

}  // namespace pundo
