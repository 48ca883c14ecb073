#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

// Marks the patch-notes button until this slot's player has opened the notes of the installed version.
class NewUpdatePopupManager : public Component {
public:
    static void Describe(Type<NewUpdatePopupManager>& type);

    // The first two numbers of the running version: "1.4" for 1.4.2.
    static std::string GetJoinedCurrVer();

    // True when the marker shows.
    bool Initialize();
    void OnClickOpenPatchNotes();

private:
    void ShowMarker(bool shown);

    Ref<SceneObject> redIndicator;
    Ref<Component> anim;  // enabled together with the marker
};

}  // namespace pundo
