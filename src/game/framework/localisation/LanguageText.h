#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "game/framework/localisation/Language.h"
#include "game/framework/localisation/Localize.h"

namespace pundo {

// A label that holds a text id rather than a text, and follows the player's language.
//
//     rankText->SetStringIDText("challenge-rank-header", {{"{value}", rank}});
class LanguageText : public Text {
public:
    static void Describe(Type<LanguageText>& type);

    static std::string GlobalSubTextList(std::string_view text);
    // Where the search text starts, without overlaps.
    static std::vector<int> AllIndexesOf(std::string_view text, std::string_view search);

    const std::string& StringID() const { return _stringID; }
    // Keeps the substitutions, the prefix and the postfix. An empty id leaves the shown text as it is.
    LanguageText& SetStringID(std::string id);
    // Replaces all four.
    LanguageText& SetStringIDText(std::string id, Substitutions substitutions = {}, std::string prefix = {},
                                  std::string postfix = {});
    // Shows a text that has no id, so that a change of language leaves it alone.
    LanguageText& SetRawText(std::string raw);

    LanguageText& SetListSubText(Substitutions substitutions, std::string prefix = {}, std::string postfix = {},
                                 bool refreshText = true);
    LanguageText& SetSubText(SubstituteText substitution, std::string prefix = {}, std::string postfix = {},
                             bool refreshText = true);
    // These two replace what was there.
    LanguageText& AddPrefixString(std::string prefix, bool refreshText = true);
    LanguageText& AddPostfixString(std::string postfix, bool refreshText = true);
    LanguageText& ClearPrePostfixString(bool refreshText = true);

    void ChangeLanguage(Language language);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowLanguage();
    // A text that names keys shows them for the device in use.
    void FollowDevice(std::string_view written);
    void ShowKeysAgain() { Render(); }
    LanguageText& Render(bool refreshText = true);

    std::string _stringID;
    Substitutions ListSubstituteText;
    std::string prefixString;
    std::string postfixString;
    RoutineHandle waitForSave;
};

}  // namespace pundo
