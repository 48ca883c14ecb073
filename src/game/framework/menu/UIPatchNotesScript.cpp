/*
 * Fills two panels with one entry for each patch that has an ID, and switches between them by tab.
 * On the first frame the patches are sorted by version and compared with the installed version,
 * which decides the panel an entry goes to. Each entry then derives its text ids from the patch
 * and hides the picture or date it has no use for. The entries are built once, so switching tabs
 * only shows and hides panels.
 */
#include "game/framework/menu/UIPatchNotesScript.h"

#include "engine/scene/Application.h"
#include "engine/ui/Image.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/menu/Version.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {

void PatchNotesData::Describe(Type<PatchNotesData>& type) {
    type.Field("patchID", &PatchNotesData::_patchID).Required();
    type.Field("patchSprite", &PatchNotesData::_patchSprite);
    type.Field("overrideDate", &PatchNotesData::_overrideDate).Names("text");
    type.Field("overridePCNotes", &PatchNotesData::_overridePCNotes).Names("text");
    type.Field("overrideMobileNotes", &PatchNotesData::_overrideMobileNotes).Names("text");
}

void UIPatchNotesContent::Describe(Type<UIPatchNotesContent>& type) {
    type.Field("img", &UIPatchNotesContent::_img);
    type.Field("versionTitleText", &UIPatchNotesContent::_versionTitleText);
    type.Field("dateText", &UIPatchNotesContent::_dateText);
    type.Field("pcNotesContentText", &UIPatchNotesContent::_pcNotesContentText);
    type.Field("mobileNotesContentText", &UIPatchNotesContent::_mobileNotesContentText);
}

void UIPatchNotesContent::Show(const PatchNotesData& patch, bool isUpcoming) {
    // For "1.4" the endings give ver-1.4-title, ver-1.4, ver-1.4-mobile and ver-1.4-date. A given
    // override is used whole, without prefix or ending.
    const auto idOf = [&](const char* ending, const std::string& given = {}) {
        return given.empty() ? PREFIX_VERSION + patch._patchID + ending : given;
    };
    if (_img) {
        _img->SetSprite(patch._patchSprite);
        // Without a sprite the image is switched off.
        _img->SetActive(static_cast<bool>(patch._patchSprite));
    }
    if (_versionTitleText) _versionTitleText->SetStringID(idOf("-title"));
    if (_pcNotesContentText) _pcNotesContentText->SetStringID(idOf("", patch._overridePCNotes));
    if (_mobileNotesContentText) _mobileNotesContentText->SetStringID(idOf("-mobile", patch._overrideMobileNotes));
    if (!_dateText) return;

    const std::string dateId = idOf("-date", patch._overrideDate);
    const bool showsDate = isUpcoming && LanguageLibraryManager::ContainKey(dateId);
    _dateText->SetActive(showsDate);
    if (showsDate) _dateText->SetStringID(dateId);
}

void UIPatchNotesScript::Describe(Type<UIPatchNotesScript>& type) {
    type.Field("tabButtons", &UIPatchNotesScript::tabButtons).Required();
    type.Field("currentPanel", &UIPatchNotesScript::currentPanel).Required();
    type.Field("upcomingPanel", &UIPatchNotesScript::upcomingPanel).Required();
    type.Field("currentPanelParent", &UIPatchNotesScript::_currentPanelParent);
    type.Field("upcomingPanelParent", &UIPatchNotesScript::_upcomingPanelParent);
    type.Field("nothingUpcomingNote", &UIPatchNotesScript::nothingUpcomingNote);
    type.Field("patchNotesContentPrefab", &UIPatchNotesScript::_patchNotesContentPrefab).Required();
    type.Field("patchNotesDatas", &UIPatchNotesScript::_patchNotesDatas);
    type.Operation("SwitchTab", &UIPatchNotesScript::SwitchTab);
}

void UIPatchNotesScript::OnFirstFrame() {
    Initialize();
    SwitchTab(0);
}

void UIPatchNotesScript::Initialize() {
    // Without both parents no entries are made, but the tabs still work.
    if (!_currentPanelParent || !_upcomingPanelParent) return;
    const auto versionOf = [](const PatchNotesData& patch) { return Version::GetVersionNumbers(patch._patchID); };
    // Ascending order is what the placing below relies on. Being stable, the sort leaves equal
    // versions, such as 1.4 and 1.4.0, in the order they were listed.
    std::ranges::stable_sort(_patchNotesDatas, std::less(), versionOf);

    const Version installed = Version::GetVersionNumbers(Application::Options().version);
    for (const PatchNotesData& patch : _patchNotesDatas) {
        if (patch._patchID.empty()) continue;
        // The installed version itself counts as released, not upcoming.
        const bool isUpcoming = versionOf(patch) > installed;
        const auto entry =
            _entries.Add(_patchNotesContentPrefab, isUpcoming ? _upcomingPanelParent : _currentPanelParent);
        entry->Object()->SetName(patch._patchID);
        entry->Show(patch, isUpcoming);
        // Each released entry goes in front of the older ones, so 1.2, 1.3, 1.4 ends up as 1.4,
        // 1.3, 1.2. Upcoming entries stay in the order they were added.
        if (!isUpcoming) entry->Object()->SetAsFirstSibling();
        if (isUpcoming && nothingUpcomingNote) nothingUpcomingNote->SetActive(false);
    }
}

void UIPatchNotesScript::SwitchTab(int index) {
    // The old button must be unselected before the index changes. As the index starts at 1, the
    // opening SwitchTab(0) unselects button 1, so there must be at least two buttons.
    tabButtons.at(TabSelected)->TabUnSelected();
    TabSelected = index;
    ChangeTab(index);
    tabButtons.at(index)->TabSelected();
}

// A tab other than 0 or 1 hides both panels.
void UIPatchNotesScript::ChangeTab(int tab) {
    currentPanel->SetActive(tab == 0);
    upcomingPanel->SetActive(tab == 1);
}

}  // namespace pundo
