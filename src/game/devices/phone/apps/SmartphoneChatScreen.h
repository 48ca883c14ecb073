#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/devices/phone/PhoneApp.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class Image;
class LanguageText;
struct NoticeOptions;
class Text;

// One bubble of the chat.
class UISmartphoneNotificationChat : public Component {
public:
    static void Describe(Type<UISmartphoneNotificationChat>& type);

    void SetChat(const Sprite& sender, const std::string& textID, const std::string& time, const NoticeOptions& notice);

private:
    Ref<Image> chatUserIcon;
    Ref<Image> messageIcon;
    Ref<LanguageText> messageText;
    Ref<Text> timeText;
};

// The line between the bubbles of two days.
class UISmartphoneNotificationDivider : public Component {
public:
    static void Describe(Type<UISmartphoneNotificationDivider>& type);

    Ref<LanguageText> dayText;
};

// The chat app: a log of the notices since the scene was loaded. It fills up while the phone is put away too, and
// keeps only the latest entries, so that a long session does not grow without end.
class SmartphoneChatScreen : public PhoneApp {
public:
    static constexpr int KEPT_CHAT_ENTRIES = 30;  // bubbles and day dividers: a few days of a busy stall

    static void Describe(Type<SmartphoneChatScreen>& type);

    void CreateChat(const std::string& textID, const std::string& time, const NoticeOptions& notice);
    void CreateDayDivider(int day);

    // It opens on the list of conversations.
    void OpenMenu() override;
    void BackBtnPressed() override;
    void OpenChatGeneral();
    void OpenChatDelivery();
    void SetTopIsiChat(const Sprite& icon, const std::string& nameID, const std::string& statusID);
    void ActivateNotification(bool unread);
    void DeactivateNotification() { ActivateNotification(false); }

    Event<> onChatCreated;

private:
    void ShowConversation(bool shown);
    void ForgetOldestEntries();

    Ref<SceneObject> deliveryBtn;
    std::vector<Ref<SceneObject>> generalNotification;  // the unread dots
    Sprite generalIcon;
    Sprite warningIcon;
    Ref<SceneObject> topChatParent;  // the open conversation's header
    Ref<Image> chatIcon;
    Ref<LanguageText> userNameText;
    Ref<LanguageText> statusText;
    Ref<SceneObject> isiChatParent;  // its body
    Ref<SceneObject> generalParent;
    Ref<SceneObject> generalSpawn;
    Ref<UISmartphoneNotificationChat> chatPrefab;
    Ref<UISmartphoneNotificationDivider> dividerPrefab;
    PooledComponent<UISmartphoneNotificationChat> bubbles;
    PooledComponent<UISmartphoneNotificationDivider> dividers;
};

}  // namespace pundo
