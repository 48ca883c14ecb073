#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class Image;
class LanguageText;
class UITabButton;

// One version in the patch notes. Its text ids follow from the version, unless others are given.
struct PatchNotesData {
    static void Describe(Type<PatchNotesData>& type);

    std::string _patchID;  // such as "1.4"
    Sprite _patchSprite;
    std::string _overrideDate;
    std::string _overridePCNotes;
    std::string _overrideMobileNotes;
};

// The entry of one version. Any of its parts may be absent.
class UIPatchNotesContent : public Component {
public:
    static constexpr const char* PREFIX_VERSION = "ver-";

    static void Describe(Type<UIPatchNotesContent>& type);

    // Only an upcoming version shows its date, and only if the text table has it.
    void Show(const PatchNotesData& patch, bool isUpcoming);

private:
    Ref<Image> _img;
    Ref<LanguageText> _versionTitleText;
    Ref<LanguageText> _dateText;
    Ref<LanguageText> _pcNotesContentText;
    Ref<LanguageText> _mobileNotesContentText;
};

// The patch notes in two tabs: the released versions, newest first, and the upcoming ones, nearest first.
class UIPatchNotesScript : public Component {
public:
    static void Describe(Type<UIPatchNotesScript>& type);

    void SwitchTab(int index);

private:
    void OnFirstFrame() override;
    void Initialize();
    void ChangeTab(int tab);

    std::vector<Ref<UITabButton>> tabButtons;
    int TabSelected = 1;  // index into tabButtons
    Ref<SceneObject> currentPanel;
    Ref<SceneObject> upcomingPanel;
    Ref<SceneObject> _currentPanelParent;
    Ref<SceneObject> _upcomingPanelParent;
    Ref<SceneObject> nothingUpcomingNote;
    Ref<UIPatchNotesContent> _patchNotesContentPrefab;
    std::vector<PatchNotesData> _patchNotesDatas;
    PooledComponent<UIPatchNotesContent> _entries;
};

}  // namespace pundo
