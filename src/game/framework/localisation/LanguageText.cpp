/*
 * Keeps a label's text in step with the player's language and input device. Once the save is
 * loaded, the label renders and subscribes to language changes; a text that differs by device also
 * subscribes to device changes. The setters store their part and end in Render, which passes the
 * current language to ChangeLanguage, where the text is looked up, filled in and shown. Disabling
 * the label drops both subscriptions.
 */
#include "game/framework/localisation/LanguageText.h"

#include "engine/core/Format.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void LanguageText::Describe(Type<LanguageText>& type) {
    type.Base<Text>();
    type.Field("id", &LanguageText::_stringID).Names("text");
    type.Field("substitutions", &LanguageText::ListSubstituteText);
    type.Field("prefix", &LanguageText::prefixString);
    type.Field("postfix", &LanguageText::postfixString);
    type.Operation("SetStringID", &LanguageText::SetStringID);
}

std::string LanguageText::GlobalSubTextList(std::string_view text) {
    constexpr std::string_view key = "{player-name}";
    if (text.find(key) == text.npos) return std::string(text);
    // The name goes through ShownName, so tags in it are escaped and a long one is cut. A text
    // without the key returns before the save is needed.
    return ReplaceAll(text, key, ShownName(OfflineDataManager::Instance()->playerName));
}

std::vector<int> LanguageText::AllIndexesOf(std::string_view text, std::string_view search) {
    std::vector<int> indexes;
    if (search.empty()) return indexes;
    // The search resumes after the whole match: "aa" in "aaaa" is found at 0 and 2, not at 1. An
    // empty search would never move on, hence the check above.
    for (auto at = text.find(search); at != text.npos; at = text.find(search, at + search.size())) {
        indexes.push_back(static_cast<int>(at));
    }
    return indexes;
}

void LanguageText::OnEnable() {
    Text::OnEnable();
    // Rendering reads the language and the player's name from the save, so it has to wait for it.
    waitForSave = StartRoutine(WhenSaveLoaded({this, &LanguageText::FollowLanguage}));
}

void LanguageText::OnDisable() {
    Text::OnDisable();
    waitForSave.Stop();
    // Existing may give nothing, so each manager is tested before the label is removed from it.
    if (const auto save = OfflineDataManager::Existing()) save->onLanguagedChanged.RemoveOwner(this);
    if (const auto input = InputManager::Existing()) input->onHintDeviceChanged.RemoveOwner(this);
}

void LanguageText::FollowLanguage() {
    // Rendering on each enable also catches up with a language change that came while the label
    // was disabled.
    Render();
    OfflineDataManager::Instance()->onLanguagedChanged.Add(this, &LanguageText::ChangeLanguage);
}

void LanguageText::ChangeLanguage(Language language) {
    if (_stringID.empty()) return;
    std::string written;
    const bool found = LanguageLibraryManager::GetText(WordingFor(_stringID), written, language);
    // This needs the text as written: FillInText replaces the key marks that FollowsDevice looks
    // for.
    FollowDevice(written);
    // For an unknown id, written holds the "NOT FOUND" message, which is shown without prefix or
    // postfix.
    SetText(found ? prefixString + FillInText(written, ListSubstituteText, language) + postfixString : written);
}

void LanguageText::FollowDevice(std::string_view written) {
    if (!FollowsDevice(_stringID, written)) return;
    const auto input = InputManager::Instance();
    // Each render comes through here, so the old handler is removed first and only one remains.
    input->onHintDeviceChanged.Remove(this, &LanguageText::ShowKeysAgain);
    input->onHintDeviceChanged.Add(this, &LanguageText::ShowKeysAgain);
}

LanguageText& LanguageText::Render(bool refreshText) {
    if (refreshText) ChangeLanguage(OfflineDataManager::Instance()->languageUsed);
    return *this;
}

LanguageText& LanguageText::SetStringID(std::string id) {
    _stringID = std::move(id);
    return Render();
}

LanguageText& LanguageText::SetStringIDText(std::string id, Substitutions substitutions, std::string prefix,
                                            std::string postfix) {
    // No refresh yet, or the old id would be shown for a moment with the new substitutions.
    // SetStringID renders once everything is in place.
    SetListSubText(std::move(substitutions), std::move(prefix), std::move(postfix), false);
    return SetStringID(std::move(id));
}

LanguageText& LanguageText::SetRawText(std::string raw) {
    _stringID.clear();
    SetText(std::move(raw));
    return *this;
}

LanguageText& LanguageText::SetListSubText(Substitutions substitutions, std::string prefix, std::string postfix,
                                           bool refreshText) {
    ListSubstituteText = std::move(substitutions);
    prefixString = std::move(prefix);
    postfixString = std::move(postfix);
    return Render(refreshText);
}

LanguageText& LanguageText::SetSubText(SubstituteText substitution, std::string prefix, std::string postfix,
                                       bool refreshText) {
    return SetListSubText({std::move(substitution)}, std::move(prefix), std::move(postfix), refreshText);
}

LanguageText& LanguageText::AddPrefixString(std::string prefix, bool refreshText) {
    prefixString = std::move(prefix);
    return Render(refreshText);
}

LanguageText& LanguageText::AddPostfixString(std::string postfix, bool refreshText) {
    postfixString = std::move(postfix);
    return Render(refreshText);
}

LanguageText& LanguageText::ClearPrePostfixString(bool refreshText) {
    prefixString.clear();
    postfixString.clear();
    return Render(refreshText);
}

}  // namespace pundo
