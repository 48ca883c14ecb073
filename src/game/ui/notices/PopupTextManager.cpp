/*
 * Keeps one instance and one queue of texts for each kind of pop-up text, keyed by the name of the
 * template's object. A new text is shown at once if its kind is at rest; otherwise it waits until
 * a callback from the instance, at the end of its hold or of its whole animation, takes the next
 * one from the queue. The manager also passes requests to clear or hide on to the top banner and
 * the left column, and clears both when a scene replaces the current one.
 */
#include "game/ui/notices/PopupTextManager.h"

#include "engine/ui/UiGroup.h"
#include "game/framework/audio/AudioManager.h"
#include "game/ui/hud/PlayerProgressionUI.h"
#include "game/ui/notices/ObtainLeftNotifierScript.h"
#include "game/ui/notices/ObtainNotifier.h"
#include "game/ui/notices/TopPopupNotifier.h"

namespace pundo {

void PopupTextManager::Describe(Type<PopupTextManager>& type) {
    type.Field("popupTextParent", &PopupTextManager::popupTextParent);
    type.Field("backgroundSprites", &PopupTextManager::_backgroundSprites);
    type.Field("prePopupTextPrefab", &PopupTextManager::_prePopupTextPrefab);
    type.Field("topPopup", &PopupTextManager::topPopup);
    type.Field("leftPopup", &PopupTextManager::leftPopup);
    type.Field("itemObtainPopup", &PopupTextManager::itemObtainPopup);
    type.Field("progressionUI", &PopupTextManager::progressionUI);
    type.Operation("SetActivePopUp", &PopupTextManager::SetActivePopUp);
    type.Operation("ClearAllActivePopUp", &PopupTextManager::ClearAllActivePopUp);
}

void PopupTextManager::OnCreate() {
    SceneInstance::OnCreate();
    for (const auto& kindTemplate : _prePopupTextPrefab) AddKind(kindTemplate);
    canvasGroup = Get<UiGroup>();
}

void PopupTextManager::OnEnable() {
    Scenes::OnLoaded().Add(this, &PopupTextManager::OnSceneLoaded);
}

void PopupTextManager::OnDisable() {
    Scenes::OnLoaded().Remove(this, &PopupTextManager::OnSceneLoaded);
}

void PopupTextManager::OnSceneLoaded(const std::string&, LoadMode mode) {
    if (mode == LoadMode::Replace) ClearAllActivePopUp();
}

void PopupTextManager::AddKind(Ref<BasePopupTextPrefab> kindTemplate) {
    const std::string& name = kindTemplate->Object()->Name();
    // The name is the key, so a second template with the same name is ignored and the first one
    // stays in use.
    if (_popupTextDict.contains(name)) return;
    const Ref<BasePopupTextPrefab> instance = InstantiatePopupText(kindTemplate);
    instance->AddOnAnimationHoldComplete({this, &PopupTextManager::OnAnimationHoldCompleteCallback});
    instance->onAnimateComplete.Add(this, &PopupTextManager::OnPopupTextAnimationCompleteCallback);
    _popupTextDict[name].instance = instance;
}

Ref<BasePopupTextPrefab> PopupTextManager::InstantiatePopupText(Ref<BasePopupTextPrefab> kindTemplate) const {
    const Ref<BasePopupTextPrefab> instance = Instantiate(kindTemplate, popupTextParent);
    instance->SetActive(false);
    // The callbacks find the kind by the name of the instance's object, so it must equal the
    // template's name.
    instance->Object()->SetName(kindTemplate->Object()->Name());
    return instance;
}

void PopupTextManager::AddTextToQueue(PopupTextData data, const std::string& prefabPopup,
                                      BackgroundTemplate backgroundEnum) {
    // None is -1 and no index. Red is 0 and picks the first background sprite, which replaces one
    // already set in the data.
    if (backgroundEnum != BackgroundTemplate::None) {
        data.backgroundSprite = _backgroundSprites.at(static_cast<int>(backgroundEnum));
    }
    if (_popupTextDict.empty()) return;
    Kind* named = _popupTextDict.Find(prefabPopup);
    Kind& kind = named ? *named : _popupTextDict.begin()->second;
    kind.queue.push_back(std::move(data));
    // The text is queued even when it can show at once, so those that waited longer go first. For
    // a kind whose instance is gone, the call takes the text out again, and the queue does not
    // pile up.
    if (!kind.instance || !kind.instance->IsPopupStillAnimating) DisplayQueuedPopupText(kind);
    // The sound goes by the requested name and plays on queueing, even if the text itself has to
    // wait.
    if (prefabPopup == LEFT_POP_UP) PlaySFX("Notification");
}

void PopupTextManager::AddTextToQueue(PopupTextData data, Ref<BasePopupTextPrefab> kindTemplate) {
    // After this the name is surely known, so the call below cannot fall back to the first kind.
    AddKind(kindTemplate);
    AddTextToQueue(std::move(data), kindTemplate->Object()->Name());
}

void PopupTextManager::DisplayQueuedPopupText(Kind& kind) {
    if (kind.queue.empty()) return;
    const PopupTextData data = std::move(kind.queue.front());
    kind.queue.pop_front();
    if (kind.instance) kind.instance->SetData(data);
}

// The same text again is shown without hiding in between.
void PopupTextManager::OnAnimationHoldCompleteCallback(BasePopupTextPrefab& instance, bool& mayHide) {
    Kind& kind = _popupTextDict.at(instance.Object()->Name());
    // Only the front of the queue is compared. If A is showing and A, B wait, the end of the hold
    // shows A again without hiding; at the next end B differs, so the pop-up hides and the
    // completion callback shows B.
    mayHide = kind.queue.empty() || kind.queue.front().stringID != instance.ShownStringID();
    if (!mayHide) DisplayQueuedPopupText(kind);
}

void PopupTextManager::OnPopupTextAnimationCompleteCallback(Ref<BasePopupTextPrefab> instance) {
    DisplayQueuedPopupText(_popupTextDict.at(instance->Object()->Name()));
}

void PopupTextManager::SetActivePopUp(bool isActive) {
    if (canvasGroup) canvasGroup->SetAlpha(isActive ? 1 : 0);
}

void PopupTextManager::ClearAllActivePopUp() {
    if (topPopup) topPopup->ClearAllPopup();
    if (leftPopup) leftPopup->ClearAllNotify();
}

// The top banner is cleared for either value. The left column keeps its notices: they slide out on
// true and back in on false.
void PopupTextManager::HideAllActivePopup(bool value) {
    if (topPopup) topPopup->ClearAllPopup();
    if (leftPopup) leftPopup->HideAllNotif(value);
}

}  // namespace pundo
