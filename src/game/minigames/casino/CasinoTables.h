#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace pundo {

// What the card tables share as the player sits down and gets up: the sign over the table goes, the table's camera
// takes the view, and the screen fades to black and back while the table is laid.
struct CasinoTables {
    static void OpenTable(const Ref<SceneObject>& sign, const Ref<SceneObject>& camera);
    static void CloseTable(const Ref<SceneObject>& sign, const Ref<SceneObject>& camera);
    // In 0.2 s, a second of black, out in 0.2 s; the table is laid while it is black.
    static void Fade(Callback<> whenBlack);
};

}  // namespace pundo

namespace pundo {

class Text;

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
