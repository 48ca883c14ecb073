#pragma once

#include "game/player/buffs/PlayerBuffs.h"

namespace pundo {

class Text;

// The icon and countdown of one kind of buff, shown while it runs.
class PlayerBuffUIIcon : public Component {
public:
    static void Describe(Type<PlayerBuffUIIcon>& type);

    void Activate(Ref<PlayerBuffBaseClass> buff);

    PlayerBuffTypeEnum type = PlayerBuffTypeEnum::OneHitPunch;

private:
    void UpdateUI(float timer);
    void Deactivate();

    Ref<Text> timerText;
    Ref<PlayerBuffBaseClass> buffClass;
};

// The HUD's row of buff icons.
class PlayerBuffUIManager : public Component {
public:
    static void Describe(Type<PlayerBuffUIManager>& type);

    void ActivateIcon(PlayerBuffTypeEnum type, Ref<PlayerBuffBaseClass> buffClass);

private:
    std::vector<Ref<PlayerBuffUIIcon>> icons;
};

}  // namespace pundo
