#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/MoneyType.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class Image;
class Rect;
class Text;
class UiGroup;

// Something that the player has gained.
struct ObtainNotifyData {
    static constexpr float kNoAmount = -1;  // the amount that shows none

    Sprite icon;
    float amount = kNoAmount;  // pieces, or kNoAmount
};

// One icon that rises a short way while it fades in and out.
class ObtainNotifyEntry : public Component {
public:
    static void Describe(Type<ObtainNotifyEntry>& type);

    void DipslayNotif(float lifetime, const ObtainNotifyData& gain);
    // Fades out from now.
    void DeactivateNotif() { fadeOutAt = _transitionDuration; }
    void ResetEntry();
    bool isActive() const { return Object()->IsActiveSelf(); }

private:
    void OnFrame() override;

    Ref<Image> itemIcon;
    Ref<UiGroup> canvasGroup;
    Ref<Rect> objectTransform;
    Ref<Text> amountText;

    float _lifetimeDuration = 0;    // real seconds
    float _transitionDuration = 0;  // real seconds since it began to rise
    float fadeOutAt = 0;            // real seconds of its age
};

// Shows what the player gains as rising icons, one more each frame.
class ObtainNotifier : public Component {
public:
    static void Describe(Type<ObtainNotifier>& type);

    void AddNotify(Sprite itemIcon, float amount = ObtainNotifyData::kNoAmount);
    // A currency shows without its amount.
    void AddNotify(MoneyType currency);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Ref<ObtainNotifyEntry> FreeEntry();

    Ref<SceneObject> root;
    float entryLifetime = 1.6f;      // real seconds
    float entrySpamLifetime = 0.8f;  // the same during a burst
    Ref<ObtainNotifyEntry> notifyEntry;

    PooledComponent<ObtainNotifyEntry> _entries;  // the root's own, then copies of the template
    std::deque<ObtainNotifyData> _queue;
    bool _isNotifSpammed = false;
};

}  // namespace pundo
