/*
 * Counts how often each configured kind of notice has been added, and shows one entry for a kind
 * while its count is above zero. A first addition puts a notice into the queue, the frame update
 * moves it to a free entry, and the last removal takes it out of the queue or the column. The
 * entries are those found under the root on the first frame; none are created later. The order of
 * _showingNotify decides the heights, so a change to a column that stays in view is followed by
 * AdjustEntries.
 */
#include "game/ui/notices/ObtainLeftNotifierScript.h"

namespace pundo {

void PermanentNotifyData::Describe(Type<PermanentNotifyData>& type) {
    type.Field("notifyID", &PermanentNotifyData::notifyID).Required();
    type.Field("type", &PermanentNotifyData::type);
    type.Field("notifyStringID", &PermanentNotifyData::notifyStringID).Names("text");
    type.Field("notifyIcon", &PermanentNotifyData::notifyIcon);
}

void ObtainLeftNotifierScript::Describe(Type<ObtainLeftNotifierScript>& type) {
    using Self = ObtainLeftNotifierScript;
    type.Field("root", &Self::root).Required();
    type.Field("entrySpacing", &Self::entrySpacing);
    type.Field("permanentNotifyData", &Self::permanentNotifyData);
    type.Field("hasMaximumDisplay", &Self::hasMaximumDisplay);
    type.Field("maxDisplay", &Self::_maxDisplay);
}

void ObtainLeftNotifierScript::OnFirstFrame() {
    _entries = root->GetAllInChildren<LeftNotifierEntry>(Search::WithInactive);
    for (const auto& entry : _entries) entry->InitializeEntry();
}

void ObtainLeftNotifierScript::OnFrame() {
    // The next notice waits until the latest one has finished sliding in, so they arrive one after
    // another.
    const bool oneIsSlidingIn = _currentEntry && _currentEntry->isTransitioningIn();
    if (!_queue.empty() && !oneIsSlidingIn) DisplayEntry();
}

PermanentNotifyData* ObtainLeftNotifierScript::FindKind(PermanentNotifyID id) {
    return FindBy(permanentNotifyData, &PermanentNotifyData::notifyID, id);
}

void ObtainLeftNotifierScript::AddNotify(PermanentNotifyID id) {
    PermanentNotifyData* kind = FindKind(id);
    // The count rises even when nothing is queued. The first addition sees 0 and queues the
    // notice, a second sees 1 and only raises the count to 2, and it then takes two removals to
    // clear it.
    if (!kind || kind->notifyCounter++ > 0) return;
    _queue.push_back({.textID = kind->notifyStringID, .type = kind->type, .icon = kind->notifyIcon});
}

void ObtainLeftNotifierScript::AddNotify(const LeftNotifyData&) {
    Log::Info("Please change");
}

void ObtainLeftNotifierScript::RemoveNotify(PermanentNotifyID id) {
    PermanentNotifyData* kind = FindKind(id);
    // A removal too many brings the count to -1, and ClearNotify sets it back to 0, so the next
    // addition starts evenly.
    if (kind && --kind->notifyCounter <= 0) ClearNotify(id);
}

void ObtainLeftNotifierScript::ClearNotify(PermanentNotifyID id) {
    PermanentNotifyData* kind = FindKind(id);
    if (!kind) return;
    kind->notifyCounter = 0;
    const std::string& textID = kind->notifyStringID;
    // One that is still waiting would otherwise appear later, with nobody left to remove it.
    std::erase_if(_queue, [&](const LeftNotifyData& notice) { return notice.textID == textID; });

    const auto* found = FindIf(_showingNotify, [&](const auto& entry) { return entry->EntryID() == textID; });
    if (!found) return;
    // This is a copy because found points into _showingNotify, which RemoveFirst changes.
    const Ref<LeftNotifierEntry> entry = *found;
    entry->DeactivateNotif();
    RemoveFirst(_showingNotify, entry);
    AdjustEntries();
}

bool ObtainLeftNotifierScript::IsNotifyExist(PermanentNotifyID id) const {
    const PermanentNotifyData* kind = FindBy(permanentNotifyData, &PermanentNotifyData::notifyID, id);
    return kind && kind->notifyCounter > 0;
}

void ObtainLeftNotifierScript::ClearAllNotify() {
    _queue.clear();
    for (const auto& entry : std::exchange(_showingNotify, {})) entry->DeactivateNotif();
}

void ObtainLeftNotifierScript::HideAllNotif(bool hide) {
    for (const auto& entry : _showingNotify) entry->HideNotif(hide);
}

// While there is no room the notice goes on waiting.
void ObtainLeftNotifierScript::DisplayEntry() {
    // Entries that are hidden or still sliding out count as busy too. The first check also covers
    // a column without entries, and it guarantees that the search below finds a free one to
    // dereference.
    const auto busy = std::ranges::count_if(_entries, [](const auto& entry) { return entry->isActive(); });
    if (busy == Count(_entries) || (hasMaximumDisplay && busy >= _maxDisplay)) return;

    _currentEntry = *FindIf(_entries, [](const auto& entry) { return !entry->isActive(); });
    _currentEntry->DisplayNotif(_queue.front());
    _queue.pop_front();
    _showingNotify.push_back(_currentEntry);
    AdjustEntries();
}

// With three notices and a spacing of 60 the offsets are -120, -60 and 0 from oldest to newest, so
// the newest takes the place where a reset entry already stands.
void ObtainLeftNotifierScript::AdjustEntries() {
    int newerOnes = Count(_showingNotify);
    for (const auto& entry : _showingNotify) entry->AdjustEntry(-entrySpacing * static_cast<float>(--newerOnes));
}

}  // namespace pundo
