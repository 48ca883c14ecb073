/*
 * Keeps the phone's log of notices and switches between the list of conversations and the open
 * one. Notices arrive through a callback registered with TopPopupNotifier and become bubbles from
 * one pool, while day dividers come from a second pool; both are placed under generalSpawn, so
 * they share one order and one limit. Whenever an entry is added the oldest ones go back to their
 * pools. The active state of topChatParent is the record of whether a conversation is open, and
 * the back button relies on it.
 */
#include "game/devices/phone/apps/SmartphoneChatScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiQueries.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/notices/TopPopupNotifier.h"

namespace pundo {
namespace {

// Each notice of the banner at the top stands in the player's chat as well, at the time of the clock.
[[maybe_unused]] const bool copies = TopPopupNotifier::CopyEachTo([](const NotifyData& notice) {
    // The registration runs while the program initialises its static objects, and the constant
    // exists only to make that happen. A notice that arrives while the player has no phone is left
    // out of the chat, and one that arrives without a clock gets an empty time.
    const auto phone = SmartphoneUIScript::OfPlayer();
    const auto clock = DayNightManager::Existing();
    if (phone) phone->appChatPanel->CreateChat(notice.textID, clock ? clock->GetTimeString() : "", notice);
});

}  // namespace

void UISmartphoneNotificationChat::Describe(Type<UISmartphoneNotificationChat>& type) {
    using Self = UISmartphoneNotificationChat;
    type.Field("chatUserIcon", &Self::chatUserIcon).Required();
    type.Field("messageIcon", &Self::messageIcon).Required();
    type.Field("messageText", &Self::messageText).Required();
    type.Field("timeText", &Self::timeText).Required();
}

// Bubbles are pooled, so each part is set on every call, even the icon that is switched off when
// the notice has none. Otherwise a reused bubble could still show the previous notice.
void UISmartphoneNotificationChat::SetChat(const Sprite& sender, const std::string& textID, const std::string& time,
                                           const NoticeOptions& notice) {
    chatUserIcon->SetSprite(sender);
    messageIcon->SetActive(static_cast<bool>(notice.messageIcon));
    messageIcon->SetSprite(notice.messageIcon);
    // With useTextID the string is a localisation key whose placeholders are filled from
    // substituteText. Without it the same argument is already the text to show.
    if (notice.useTextID) {
        messageText->SetStringIDText(textID, notice.substituteText);
    } else {
        messageText->SetRawText(textID);
    }
    timeText->SetText(time);
}

void UISmartphoneNotificationDivider::Describe(Type<UISmartphoneNotificationDivider>& type) {
    type.Field("dayText", &UISmartphoneNotificationDivider::dayText).Required();
}

void SmartphoneChatScreen::Describe(Type<SmartphoneChatScreen>& type) {
    using Self = SmartphoneChatScreen;
    type.Base<AnimatedScreen>();
    type.Field("deliveryBtn", &Self::deliveryBtn).Required();
    type.Field("generalNotification", &Self::generalNotification);
    type.Field("generalIcon", &Self::generalIcon);
    type.Field("warningIcon", &Self::warningIcon);
    type.Field("topChatParent", &Self::topChatParent).Required();
    type.Field("chatIcon", &Self::chatIcon).Required();
    type.Field("userNameText", &Self::userNameText).Required();
    type.Field("statusText", &Self::statusText).Required();
    type.Field("isiChatParent", &Self::isiChatParent).Required();
    type.Field("generalParent", &Self::generalParent).Required();
    type.Field("generalSpawn", &Self::generalSpawn).Required();
    type.Field("chatPrefab", &Self::chatPrefab).Required();
    type.Field("dividerPrefab", &Self::dividerPrefab).Required();
    type.Field("onChatCreated", &Self::onChatCreated);
    type.Operation("OpenChatGeneral", &Self::OpenChatGeneral);
    type.Operation("OpenChatDelivery", &Self::OpenChatDelivery);
    type.Operation("ActivateNotification", &Self::ActivateNotification);
    type.Operation("DeactivateNotification", &Self::DeactivateNotification);
}

// Only a Warning gets warningIcon, and every other type gets generalIcon. Listeners of
// onChatCreated are told last, when the bubble is filled and the log has been trimmed.
void SmartphoneChatScreen::CreateChat(const std::string& textID, const std::string& time, const NoticeOptions& notice) {
    const Sprite& sender = notice.type == PopUpType::Warning ? warningIcon : generalIcon;
    bubbles.Add(chatPrefab, generalSpawn)->SetChat(sender, textID, time, notice);
    ForgetOldestEntries();
    onChatCreated.Raise();
}

// A divider counts towards the limit just as a bubble does, but it does not raise onChatCreated.
void SmartphoneChatScreen::CreateDayDivider(int day) {
    dividers.Add(dividerPrefab, generalSpawn)->dayText->SetSubText({"{value}", day});
    ForgetOldestEntries();
}

// The introduction at the top stays.
void SmartphoneChatScreen::ForgetOldestEntries() {
    // This list is a copy, so handing entries back below cannot disturb the loop. Inactive
    // children are dropped first so that they do not count towards the limit.
    std::vector<Ref<SceneObject>> entries = generalSpawn->Children();
    std::erase_if(entries, [](const Ref<SceneObject>& entry) { return !entry->IsActiveSelf(); });
    // Index 0 is the introduction and is kept on top of the limit. With 32 active entries the
    // bound is 2, so only entry 1 goes and 31 remain; with 31 nothing goes.
    for (int i = 1; i < Count(entries) - KEPT_CHAT_ENTRIES; ++i) {
        // The list does not tell bubbles from dividers, so the bubble pool is asked first and the
        // divider pool takes what the first one refuses.
        if (!bubbles.ReturnItemMono(entries[i])) dividers.ReturnItemMono(entries[i]);
    }
}

void SmartphoneChatScreen::OpenMenu() {
    PhoneApp::OpenMenu();
    DeactivateNotification();
    ShowConversation(false);
    deliveryBtn->SetActive(false);
}

// One press goes back one level: from an open conversation to the list, and from the list out of
// the app.
void SmartphoneChatScreen::BackBtnPressed() {
    topChatParent->IsActiveSelf() ? ShowConversation(false) : CloseMenu();
}

void SmartphoneChatScreen::OpenChatGeneral() {
    ShowConversation(true);
    SetTopIsiChat(generalIcon, "smartphone-chat-notif", "smartphone-notif-status");
    generalParent->SetActive(true);
    // Scrolls to the last child once the conversation is visible. An empty log has nothing to
    // reveal.
    if (const auto newest = generalSpawn->Children(); !newest.empty()) Ui::Reveal(*newest.back());
}

void SmartphoneChatScreen::OpenChatDelivery() {
    ShowConversation(true);
    generalParent->SetActive(false);
}

void SmartphoneChatScreen::SetTopIsiChat(const Sprite& icon, const std::string& nameID, const std::string& statusID) {
    chatIcon->SetSprite(icon);
    userNameText->SetStringID(nameID);
    statusText->SetStringID(statusID);
}

void SmartphoneChatScreen::ActivateNotification(bool unread) {
    for (const auto& dot : generalNotification) dot->SetActive(unread);
}

void SmartphoneChatScreen::ShowConversation(bool shown) {
    topChatParent->SetActive(shown);
    isiChatParent->SetActive(shown);
}

}  // namespace pundo
