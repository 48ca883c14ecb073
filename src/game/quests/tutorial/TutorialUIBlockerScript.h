#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"
#include "game/quests/tutorial/TutorialUIBlockerIDEnum.h"

namespace pundo {

class Image;
class Rect;

// The button that one blocker leaves usable.
struct TutorialUIBlockerContainer {
    static void Describe(Type<TutorialUIBlockerContainer>& type);

    TutorialUIBlockerIDEnum id{};
    Ref<SceneObject> target;
    std::string part;  // for a button that code makes: the first active object of this name below the target
    // The hand points up from under the button (or down from over it where the screen ends), for a button whose
    // sides hold what the player reads, such as the quantity beside a plus or the other answer beside a yes.
    bool fromBelow = false;
};

// Shades a screen but for the one button that a tutorial wants pressed. The shade lifts while that button is hidden
// or covered, so that the player is never left with nothing to press.
class TutorialUIBlockerScript : public Component {
public:
    static void Describe(Type<TutorialUIBlockerScript>& type);
    // The one over every screen but the PC, which has its own. Empty in a scene without it.
    static Ref<TutorialUIBlockerScript> OfScreens();

    // Replaces whichever was shown.
    void ActivateBlocker(TutorialUIBlockerIDEnum id);
    void DeactivateBlocker();
    void SetUnmaskTarget(TutorialUIBlockerIDEnum id, Ref<SceneObject> target);
    std::optional<TutorialUIBlockerIDEnum> ActiveBlocker() const { return activeBlocker; }
    // The button that is left usable; empty while it is hidden.
    Ref<SceneObject> FindButton() const;

private:
    void OnLateFrame() override;
    void MoveHoleOver(Rect& button, bool fromBelow);
    void PointFromTheRoomySide(Area covered, Area screen, bool fromBelow);

    std::vector<TutorialUIBlockerContainer> blockersList;
    Ref<Rect> hole;  // the shade and the pointing hand are its children
    Ref<Image> finger;
    std::optional<TutorialUIBlockerIDEnum> activeBlocker;
};

}  // namespace pundo
