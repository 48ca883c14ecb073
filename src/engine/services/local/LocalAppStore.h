#pragma once

#include <optional>

#include "engine/services/AppStore.h"

namespace pundo {

class DataFolder;

// A store in the data folder. A launcher announces a version in the file "latest-version" and installs it itself;
// the player's review is kept in the file "review".
class LocalAppStore : public AppStore {
public:
    LocalAppStore(const DataFolder& folder, std::string runningVersion);

    void CheckForUpdate(Callback<bool> isAvailable) override;
    void ShowUpdatePrompt(UpdatePrompt prompt) override;
    bool CanRequestReview() const override;
    void RequestReview() override;
    const UpdatePrompt* OpenUpdatePrompt() const override { return updatePrompt ? &*updatePrompt : nullptr; }
    void CloseUpdatePrompt() override;
    bool IsAskingForReview() const override { return askingForReview; }
    void AnswerReview(int stars) override;

private:
    const DataFolder& folder;
    std::string runningVersion;
    std::optional<UpdatePrompt> updatePrompt;
    bool askingForReview = false;
};

}  // namespace pundo
