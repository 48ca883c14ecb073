#pragma once

#include <string>

#include "engine/services/Service.h"

namespace pundo {

struct UpdatePrompt {
    std::string title;
    std::string message;
    Callback<float> onProgress;  // of a download, 0..1
    ServiceReply onDone;
};

// The prompts of the place that the game came from: a newer version, and a request for a review.
class AppStore : public Service {
public:
    // A check that fails finds no update.
    virtual void CheckForUpdate(Callback<bool> isAvailable) = 0;
    virtual void ShowUpdatePrompt(UpdatePrompt prompt) = 0;

    virtual bool CanRequestReview() const = 0;
    virtual void RequestReview() = 0;

    // The prompts on screen, and the player's answers to them.
    virtual const UpdatePrompt* OpenUpdatePrompt() const = 0;
    virtual void CloseUpdatePrompt() = 0;
    virtual bool IsAskingForReview() const = 0;
    virtual void AnswerReview(int stars) = 0;  // 1..5, or 0 for "not now"
};

}  // namespace pundo
