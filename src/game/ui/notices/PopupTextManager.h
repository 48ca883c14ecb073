#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/ui/notices/BasePopupTextPrefab.h"

namespace pundo {

class ObtainLeftNotifierScript;
class ObtainNotifier;
class PlayerProgressionUI;
class TopPopupNotifier;

// The scene's hub for short notices. It leads to the notifiers, queues texts on the kinds of pop-up text, and clears
// or hides all of them when the HUD goes. For the top banner see Notices.h.
class PopupTextManager : public SceneInstance<PopupTextManager> {
public:
    enum class BackgroundTemplate { None = -1, Red };

    static constexpr const char* TOP_POP_UP = "Top Popup Text";
    static constexpr const char* LEFT_POP_UP = "Left Popup Text";

    static void Describe(Type<PopupTextManager>& type);

    // An unknown kind stands for the first one. Without any kind the text is dropped.
    void AddTextToQueue(PopupTextData data, const std::string& prefabPopup = {},
                        BackgroundTemplate backgroundEnum = BackgroundTemplate::None);
    // Makes the template a kind, under its name, if it is not one yet.
    void AddTextToQueue(PopupTextData data, Ref<BasePopupTextPrefab> kindTemplate);

    // Shows or hides the whole layer. The queues run on.
    void SetActivePopUp(bool isActive);
    void ClearAllActivePopUp();
    void HideAllActivePopup(bool value);

    Ref<TopPopupNotifier> topPopup;
    Ref<ObtainLeftNotifierScript> leftPopup;
    Ref<ObtainNotifier> itemObtainPopup;
    Ref<PlayerProgressionUI> progressionUI;
    bool StopNotify = false;  // the top banner takes only notices that bypass this

private:
    // The one instance of a kind, and the texts that wait for it.
    struct Kind {
        Ref<BasePopupTextPrefab> instance;
        std::deque<PopupTextData> queue;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(const std::string& sceneName, LoadMode mode);
    void AddKind(Ref<BasePopupTextPrefab> kindTemplate);
    Ref<BasePopupTextPrefab> InstantiatePopupText(Ref<BasePopupTextPrefab> kindTemplate) const;
    void DisplayQueuedPopupText(Kind& kind);
    void OnAnimationHoldCompleteCallback(BasePopupTextPrefab& instance, bool& mayHide);
    void OnPopupTextAnimationCompleteCallback(Ref<BasePopupTextPrefab> instance);

    Ref<SceneObject> popupTextParent;
    Ref<UiGroup> canvasGroup;
    std::vector<Sprite> _backgroundSprites;
    std::vector<Ref<BasePopupTextPrefab>> _prePopupTextPrefab;
    OrderedMap<std::string, Kind> _popupTextDict;
};

}  // namespace pundo
