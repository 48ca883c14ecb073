/*
 * Plays adverts against a timer. Load marks a kind as ready, Show uses that up and starts the
 * clock, and Update closes the advert when its time is over. Loading needs a finished Initialize,
 * but queued work runs in order, so Load may be called right after it.
 */
#include "engine/services/local/CardAdverts.h"

#include <utility>

namespace pundo {

void CardAdverts::UpdateConsent(ServiceReply reply) {
    // Withheld consent is an answer, not an error.
    Later([this, reply = std::move(reply)] { reply(MayRequestAdverts() ? CheckMode() : ServiceResult{}); });
}

void CardAdverts::ShowConsentFormIfRequired(ServiceReply reply) {
    UpdateConsent(std::move(reply));
}

void CardAdverts::Initialize(ServiceReply reply) {
    Request(
        [this] {
            initialized = true;
            return ServiceResult{};
        },
        std::move(reply));
}

void CardAdverts::Load(AdvertKind kind, const std::string&, ServiceReply reply) {
    // Until the new request succeeds, this kind cannot be shown.
    loaded.erase(kind);
    Request(
        [this, kind]() -> ServiceResult {
            if (!initialized) return {"adverts are not initialised"};
            loaded.insert(kind);
            return {};
        },
        std::move(reply));
}

void CardAdverts::Show(AdvertKind kind, AdvertCallbacks callbacks) {
    const ServiceResult result = CanShow(kind) ? CheckMode() : ServiceResult{"no advert is ready"};
    // One load serves one attempt to show, even a failed one. CanShow reads this set, so the
    // result is taken first.
    loaded.erase(kind);
    if (result) {
        showing = Showing{kind, std::move(callbacks)};
    } else {
        Later([onFailed = std::move(callbacks.onFailed), result] { onFailed(result); });
    }
}

void CardAdverts::Update(float realSeconds) {
    // Answers delivered here may call Show, and the new advert then counts this frame's time too.
    AdvertService::Update(realSeconds);
    if (!showing) return;
    showing->elapsed += realSeconds;
    if (showing->elapsed >= kDuration) Close(true);
}

void CardAdverts::Close(bool watched) {
    if (!showing) return;
    auto [kind, callbacks, elapsed] = *std::exchange(showing, std::nullopt);
    // The reward is queued ahead of the closing, so it is heard of first; a skipped advert earns
    // none.
    if (watched && kind == AdvertKind::Rewarded) Later(std::move(callbacks.onRewarded));
    Later(std::move(callbacks.onClosed));
}

}  // namespace pundo
