/*
 * Shows gains as icons that rise and fade. Gains wait in a queue, and on each frame the notifier
 * hands the front one to an idle entry, or to a new copy of the template when all are in use. From
 * then on the entry runs by itself on real time and deactivates its object at the end, which is
 * what makes it free again.
 */
#include "game/ui/notices/ObtainNotifier.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/framework/GameManager.h"

namespace pundo {
namespace {

constexpr int _maxQueue = 3;                        // more waiting gains than this are a burst
constexpr float _fadingDurationPercentage = 0.25f;  // a share of the display time, from 0 to 1
constexpr Vec2 _startingPos{0, -475};
constexpr Vec2 _endingPos{0, -375};

float EaseOut(float seconds, float length) {
    return Eased(Ease::OutCubic, Clamp01(seconds / length));
}

}  // namespace

void ObtainNotifyEntry::Describe(Type<ObtainNotifyEntry>& type) {
    type.Field("itemIcon", &ObtainNotifyEntry::itemIcon).Required();
    type.Field("canvasGroup", &ObtainNotifyEntry::canvasGroup).Required();
    type.Field("objectTransform", &ObtainNotifyEntry::objectTransform).Required();
    type.Field("amountText", &ObtainNotifyEntry::amountText).Required();
}

// The reset puts a reused entry back to age 0 at the starting position. It also deactivates the
// object, so activation has to come last.
void ObtainNotifyEntry::DipslayNotif(float lifetime, const ObtainNotifyData& gain) {
    ResetEntry();
    _lifetimeDuration = lifetime;
    fadeOutAt = lifetime / 2;
    itemIcon->SetSprite(gain.icon);
    amountText->SetActive(gain.amount != ObtainNotifyData::kNoAmount);
    amountText->SetText(FormatNumber(gain.amount));
    SetActive(true);
}

void ObtainNotifyEntry::ResetEntry() {
    _transitionDuration = 0;
    canvasGroup->SetAlpha(0);
    objectTransform->SetOffset(_startingPos);
    SetActive(false);
}

void ObtainNotifyEntry::OnFrame() {
    const float age = _transitionDuration += Time::RealDelta();
    // Leaving here also keeps a lifetime of 0 from reaching the divisions in EaseOut.
    if (age >= _lifetimeDuration) return ResetEntry();
    const float fade = _lifetimeDuration * _fadingDurationPercentage;
    // With a lifetime of 1.6 s the fade takes 0.4 s: the icon is opaque at 0.4, starts to fade out
    // at 0.8 and is invisible at 1.2. It stays in use until 1.6.
    canvasGroup->SetAlpha(age < fadeOutAt ? EaseOut(age, fade) : 1 - EaseOut(age - fadeOutAt, fade));
    objectTransform->SetOffset(Lerp(_startingPos, _endingPos, EaseOut(age, _lifetimeDuration)));
}

void ObtainNotifier::Describe(Type<ObtainNotifier>& type) {
    type.Field("root", &ObtainNotifier::root).Required();
    type.Field("entryLifetime", &ObtainNotifier::entryLifetime);
    type.Field("entrySpamLifetime", &ObtainNotifier::entrySpamLifetime);
    type.Field("notifyEntry", &ObtainNotifier::notifyEntry).Required();
}

void ObtainNotifier::OnFirstFrame() {
    _entries.Adopt(root->GetAllInChildren<ObtainNotifyEntry>(Search::WithInactive));
    for (const auto& entry : _entries) entry->ResetEntry();
}

void ObtainNotifier::AddNotify(Sprite itemIcon, float amount) {
    _queue.push_back({std::move(itemIcon), amount});
    // Three waiting gains are still normal; the fourth starts a burst. The flag then holds until
    // the queue is empty, so the last gains of a burst are short as well.
    if (Count(_queue) > _maxQueue) _isNotifSpammed = true;
}

void ObtainNotifier::AddNotify(MoneyType currency) {
    AddNotify(GameManager::Instance()->GetSpriteCurrency(currency));
}

void ObtainNotifier::OnFrame() {
    if (_queue.empty()) return;
    // The entry reads the front gain by reference, so the gain is popped only afterwards.
    FreeEntry()->DipslayNotif(_isNotifSpammed ? entrySpamLifetime : entryLifetime, _queue.front());
    _queue.pop_front();
    if (_queue.empty()) _isNotifSpammed = false;
}

// The pool grows only when every entry is still showing, and finished entries are used again.
Ref<ObtainNotifyEntry> ObtainNotifier::FreeEntry() {
    if (const auto* idle = FindIf(_entries.ListUsedMono(), [](const auto& entry) { return !entry->isActive(); }))
        return *idle;
    return _entries.Add(notifyEntry, root);
}

}  // namespace pundo
