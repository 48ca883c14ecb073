/*
 * Polls the advert and store services and mirrors their state on one set of cards. Presses go back
 * to the services as operations, and the cards follow when OnFrame next reads the state.
 */
#include "engine/services/ServiceCards.h"

#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace pundo {

namespace {

constexpr std::string_view kTemplatePath = "Managers/ServiceCards";

struct CardsState {
    bool made = false;
};

}  // namespace

void ServiceCards::Describe(Type<ServiceCards>& type) {
    type.Field("advert", &ServiceCards::advert).Required();
    type.Field("advertProgress", &ServiceCards::advertProgress).Required();
    type.Field("update", &ServiceCards::update).Required();
    type.Field("updateTitle", &ServiceCards::updateTitle).Required();
    type.Field("updateMessage", &ServiceCards::updateMessage).Required();
    type.Field("review", &ServiceCards::review).Required();
    type.Operation("SkipAdvert", [](ServiceCards&) { Services::Adverts().Skip(); });
    type.Operation("CloseUpdate", [](ServiceCards&) { Services::Store().CloseUpdatePrompt(); });
    type.Operation("AnswerReview", [](ServiceCards&, int stars) { Services::Store().AnswerReview(stars); });
}

void ServiceCards::AppearIfNeeded() {
    const AppStore& store = Services::Store();
    if (!Services::Adverts().IsShowing() && !store.OpenUpdatePrompt() && !store.IsAskingForReview()) return;
    // The flag is set before the cards are made and is not reset here, so cards that are merely
    // hidden are not made a second time.
    if (std::exchange(World<CardsState>().made, true)) return;
    Instantiate(Resources::Load<SceneObject>(kTemplatePath));
}

void ServiceCards::OnCreate() {
    // With the flag still set, cards lost along with a scene would not be made again.
    Scenes::Keep(Object());
}

void ServiceCards::OnFrame() {
    advert->SetActive(Services::Adverts().IsShowing());
    advertProgress->SetFill(Services::Adverts().Progress());
    review->SetActive(Services::Store().IsAskingForReview());

    const UpdatePrompt* prompt = Services::Store().OpenUpdatePrompt();
    // The texts are filled in as the card opens. This has to come before SetActive below, which
    // would make the card active and this test false.
    if (prompt && !update->IsActiveSelf()) {
        updateTitle->SetText(prompt->title);
        updateMessage->SetText(prompt->message);
    }
    update->SetActive(prompt != nullptr);
}

}  // namespace pundo
