#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

class LanguageText;

// Lets the player give the character another name at any time. The name goes out with the next save.
class InteractionChangeName : public TriggerEventBaseClass {
public:
    static void Describe(Type<InteractionChangeName>& type);

    void Execute() override;

private:
    void Rename(const std::string& name);
};

// Shows the player's name in a text such as the sign of the player's room, as it is when the scene starts.
class PlayerNameGetter : public Component {
public:
    static void Describe(Type<PlayerNameGetter>& type);

private:
    void OnFirstFrame() override;

    Ref<LanguageText> nameText;
};

}  // namespace pundo
