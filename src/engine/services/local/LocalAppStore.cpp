/*
 * Plays the part of an app store with two files in the data folder and two pieces of state, the
 * open update prompt and the open review question. Requests set that state later, the interface
 * reads it, and CloseUpdatePrompt or AnswerReview clears it.
 */
#include "engine/services/local/LocalAppStore.h"

#include <fmt/format.h>

#include <array>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/storage/DataFolder.h"
#include "engine/services/storage/DurableFile.h"

namespace pundo {

namespace {

constexpr std::string_view kReviewFileName = "review";

// Missing numbers are 0, so that "1.3" is later than "1.2.9".
std::array<int, 4> VersionNumbers(const std::string& version) {
    std::array<int, 4> numbers{};
    std::istringstream text(version);
    // The ignore call skips the dot. "1.3" gives 1, 3, 0, 0 and "1.2.9" gives 1, 2, 9, 0; the
    // arrays compare from the left, so 3 beats 2.
    for (int& number : numbers) (text >> number).ignore();
    return numbers;
}

}  // namespace

LocalAppStore::LocalAppStore(const DataFolder& dataFolder, std::string version)
    : folder(dataFolder), runningVersion(std::move(version)) {}

void LocalAppStore::CheckForUpdate(Callback<bool> isAvailable) {
    Later([this, isAvailable] {
        const auto latest = ReadWholeFile(folder.Path() / "latest-version");
        isAvailable(CheckMode() && latest && VersionNumbers(*latest) > VersionNumbers(runningVersion));
    });
}

void LocalAppStore::ShowUpdatePrompt(UpdatePrompt prompt) {
    Later([this, prompt = std::move(prompt)] {
        if (const auto working = CheckMode()) {
            updatePrompt = prompt;
        } else {
            prompt.onDone(working);
        }
    });
}

void LocalAppStore::CloseUpdatePrompt() {
    // The prompt is taken out before its callback is queued, so closing twice answers once.
    const auto prompt = std::exchange(updatePrompt, std::nullopt);
    if (prompt) Later([onDone = prompt->onDone] { onDone({}); });
}

bool LocalAppStore::CanRequestReview() const {
    // The review file doubles as the mark that the player has answered. If its presence cannot be
    // determined, the player is not asked.
    return Mode() != ServiceMode::Refusing && !MayExist(folder.Path() / kReviewFileName);
}

void LocalAppStore::RequestReview() {
    Later([this] { askingForReview = CheckMode() && CanRequestReview(); });
}

void LocalAppStore::AnswerReview(int stars) {
    // Zero stars closes the question without writing the file, so the player may be asked again.
    if (!std::exchange(askingForReview, false) || stars <= 0) return;
    const auto stored =
        folder.AppendLine(kReviewFileName, fmt::format("{} of 5 for version {}", stars, runningVersion));
    if (!stored) Log::Warning("The review was not kept: {}", stored.error);
}

}  // namespace pundo
