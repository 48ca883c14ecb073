#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace pundo {

// Offers an update when there is one, and otherwise asks for a review: twice at most for each saved game.
class MainMenuMobileServicesManager : public Component {
public:
    static void Describe(Type<MainMenuMobileServicesManager>& type);

    void Init();
    // Whether the saved game has claimed it.
    static bool IsQuestCompleted(std::string_view questID);

private:
    void OfferUpdate();
    void AskForReviewIfDue();
};

}  // namespace pundo
