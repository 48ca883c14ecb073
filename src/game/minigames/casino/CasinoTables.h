#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/minigames/playroom/MiniGameType.h"

namespace pundo {

class BaseMiniGame;
class Button;
class Lettering;
class Text;

// What the card tables share as the player sits down and gets up: the sign over the table goes, the table's camera
// takes the view, and the screen fades to black and back while the table is laid.
struct CasinoTables {
    static void OpenTable(const Ref<SceneObject>& sign, const Ref<SceneObject>& camera);
    static void CloseTable(const Ref<SceneObject>& sign, const Ref<SceneObject>& camera);
    // In 0.2 s, a second of black, out in 0.2 s; the table is laid while it is black.
    static void Fade(Callback<> whenBlack);
    // After a round: the host closes the casino once enough has been played. Otherwise, half a second on, the table
    // is cleared and the game called again, unless it was closed meanwhile.
    static void DealAgain(BaseMiniGame& table, MiniGameType type, Callback<> clear);

    // Runs `refresh` now and each time the player's money changes, until StopFollowingMoney.
    static void FollowMoney(Component& owner, Callback<> refresh);
    static void StopFollowingMoney(Component& owner);
    // The player's money on a table's menu (where it has the text), and its start button working from `least` Lp.
    static void ShowMoney(const Ref<Text>& money, Button& start, float least);
    // A stake menu as it opens: the touch screen's controls shown, the advert's button hidden, the start panel up and
    // the stake free to change. The panels that a menu lacks are passed over.
    static void OpenStakeMenu(const std::vector<Ref<SceneObject>>& mobileObjects,
                              const std::vector<Ref<SceneObject>>& pcObjects, const Ref<SceneObject>& adsButton,
                              const Ref<SceneObject>& startPanel, const Ref<Button>& changeBet);
};

}  // namespace pundo

namespace pundo {

// What every card of the tables has: a front and a back, one of them showing, and the lettering on the front.
class TableCard : public Component {
public:
    static void Describe(Type<TableCard>& type);

protected:
    TableCard() = default;

    void ShowFront(bool front);

    Ref<SceneObject> frontMaterial;
    Ref<SceneObject> backMaterial;
    Ref<Lettering> cardRenderer;
};

// The player's money over a card table, kept current while it shows.
class TableMoneyText : public Component {
public:
    static void Describe(Type<TableMoneyText>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show();

    Ref<Text> text;
};

}  // namespace pundo
