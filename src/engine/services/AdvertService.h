#pragma once

#include <string>

#include "engine/services/Service.h"

namespace pundo {

enum class AdvertKind { Interstitial, Rewarded, AppOpen };

// What becomes of one showing. Exactly one of onClosed and onFailed runs; onRewarded comes before onClosed.
struct AdvertCallbacks {
    Callback<> onRewarded;
    Callback<> onClosed;
    ServiceReply onFailed;
};

// Full-screen adverts and the consent to show them. It holds at most one loaded advert of each kind.
// An advert never touches the time scale.
class AdvertService : public Service {
public:
    virtual void UpdateConsent(ServiceReply reply) = 0;
    virtual void ShowConsentFormIfRequired(ServiceReply reply) = 0;
    virtual bool MayRequestAdverts() const = 0;

    virtual void Initialize(ServiceReply reply) = 0;

    // Drops the loaded advert of the kind, if any, and asks for a new one.
    virtual void Load(AdvertKind kind, const std::string& unitId, ServiceReply reply) = 0;
    virtual bool CanShow(AdvertKind kind) const = 0;

    // Uses up the loaded advert of the kind.
    virtual void Show(AdvertKind kind, AdvertCallbacks callbacks) = 0;
    virtual bool IsShowing() const = 0;

    // The share of the advert on screen that has been watched, 0..1.
    virtual float Progress() const = 0;

    // Ends the advert on screen early, without its reward.
    virtual void Skip() = 0;
};

}  // namespace pundo
