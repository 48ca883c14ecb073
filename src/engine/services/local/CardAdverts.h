#pragma once

#include <optional>
#include <set>

#include "engine/services/AdvertService.h"

namespace pundo {

// Adverts as a plain card that stays for a few real seconds. They learn nothing about the player, so no consent form
// is ever required; the refusing mode stands for consent withheld.
class CardAdverts : public AdvertService {
public:
    static constexpr float kDuration = 3;  // real seconds

    void UpdateConsent(ServiceReply reply) override;
    void ShowConsentFormIfRequired(ServiceReply reply) override;
    bool MayRequestAdverts() const override { return Mode() != ServiceMode::Refusing; }
    void Initialize(ServiceReply reply) override;
    void Load(AdvertKind kind, const std::string& unitId, ServiceReply reply) override;
    bool CanShow(AdvertKind kind) const override { return loaded.contains(kind) && !showing; }
    void Show(AdvertKind kind, AdvertCallbacks callbacks) override;
    bool IsShowing() const override { return showing.has_value(); }
    float Progress() const override { return showing ? showing->elapsed / kDuration : 0; }
    void Skip() override { Close(false); }

    void Update(float realSeconds) override;

private:
    struct Showing {
        AdvertKind kind;
        AdvertCallbacks callbacks;
        float elapsed = 0;  // real seconds
    };

    void Close(bool watched);

    bool initialized = false;
    std::set<AdvertKind> loaded;
    std::optional<Showing> showing;
};

}  // namespace pundo
