/*
 * Keeps an entry for each sticker id with its unlocked and equipped flags, and two tables of scene
 * objects: previewStickers on the customisation panel and placedStickers on the banner.
 * LoadStickers fills them from the save. Edits are made on the preview first;
 * UpdateAllStickerPositions carries moves over to the banner and RefreshRemovedSticker carries
 * removals. SaveStickers reads positions from the banner's objects, so a move that has not been
 * carried over is not saved.
 */
#include "game/customisation/banner/StickerManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/customisation/CustomisationSaveData.h"
#include "game/customisation/banner/DraggableSticker.h"
#include "game/customisation/banner/StickerItemData.h"
#include "game/customisation/banner/UICustomizeBanner.h"
#include "game/customisation/banner/UIStickerEntry.h"
#include "game/devices/pc/PcOpScreen.h"
#include "game/framework/GameManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {
namespace {

// Stored in the save as the mark that the default stickers were given. Changing its spelling would
// hand them out again to existing saves.
constexpr const char* kDefaultStickersGiven = "unlockDefalutSticker";
constexpr const char* kMainMenuScene = "Main Menu";

Vec3 AnchoredPosition(const SceneObject& sticker) {
    const Ref<Rect> rect = sticker.Get<Rect>();
    // With a rect the place is its offset and z is 0; without one it is the plain local position.
    return rect ? Vec3(rect->Offset(), 0) : sticker.LocalPosition();
}

// Sets the offset first and then reads the local position back, because SetLocalPose takes a whole
// position: x and y must be those that the offset produced, and only z comes from the argument.
// Without a rect, x and y stay as they were. The scale is reset to 1 in either case.
void Place(SceneObject& sticker, Vec3 position, Quat rotation) {
    if (const Ref<Rect> rect = sticker.Get<Rect>()) rect->SetOffset(Vec2(position));
    const Vec3 placed = sticker.LocalPosition();
    sticker.SetLocalPose({placed.x, placed.y, position.z}, rotation);
    sticker.SetLocalScale(Vec3(1));
}

}  // namespace

void StickerData::Describe(Type<StickerData>& type) {
    type.Field("stickerID", &StickerData::stickerID);
}

void StickerManager::Describe(Type<StickerManager>& type) {
    using Self = StickerManager;
    type.Field("bannerContainer", &Self::bannerContainer).Required();
    type.Field("previewBannerContainer", &Self::previewBannerContainer);
    type.Field("defaultBannerPos", &Self::defaultBannerPos);
    type.Field("area2BanenrPos", &Self::area2BanenrPos);
    type.Field("stickerPreview", &Self::stickerPreview).Required();
    type.Field("stickerBanner", &Self::stickerBanner).Required();
    type.Field("bannerText", &Self::bannerText).Required();
    type.Field("stickerList", &Self::stickerList);
    type.Field("defaultSticker", &Self::defaultSticker);
    type.Operation("ResetAllStickers", &Self::ResetAllStickers);
    type.Operation("SetBannerPos", &Self::SetBannerPos);
}

void StickerManager::OnFirstFrame() {
    if (Scenes::ActiveName() == kMainMenuScene) {
        // The main menu shows the banner alone, so it needs neither the preview nor the updates on
        // unlocked rooms.
        isMainMenuScene = true;
        return;
    }
    PreviewContainer();
    GameManager::WaitUntilInitialize({this, [this] {
                                          SetBannerPos();
                                          if (const auto upgrades = BusinessUpgradeManager::Existing()) {
                                              upgrades->OnRoomUnlocked.Add(this, &StickerManager::RoomUnlockedListener);
                                          }
                                      }});
}

// The preview is the sticker panel's, which the PC's desktop knows. It is looked for again until it is found, since
// the start-up's load may come before this manager's first frame.
Ref<SceneObject> StickerManager::PreviewContainer() {
    if (previewBannerContainer || isMainMenuScene) return previewBannerContainer;
    if (const auto desktop = PcOpScreen::Existing()) {
        if (const auto panel = desktop->customizeBannerPanel.As<UICustomizeBanner>()) {
            previewBannerContainer = panel->PreviewCanvas();
        }
    }
    return previewBannerContainer;
}

// Merges the records into the current state, and may run more than once for the same save. The
// list is taken by reference because the default stickers are appended to it, once per save;
// without an OfflineDataManager they are not given at all.
void StickerManager::LoadStickers(std::vector<StickerSaveData>& records) {
    if (const auto save = OfflineDataManager::Existing();
        save && !Contains(save->genericSavedStringList, kDefaultStickersGiven)) {
        records.insert(records.end(), defaultSticker.begin(), defaultSticker.end());
        save->genericSavedStringList.emplace_back(kDefaultStickersGiven);
    }
    // The load can come before OnFirstFrame has set the flag, so the scene's name is asked as
    // well.
    const bool mainMenu = isMainMenuScene || Scenes::ActiveName() == kMainMenuScene;
    for (const StickerSaveData record : records) {
        // An entry that already exists keeps its equipped flag; a repeated load can add an unlock
        // to it but not take one away.
        if (!FindEntry(record.stickerID)) {
            stickerEntries.push_back({record.stickerID, record.isEquipped, record.isUnlocked, {}});
        }
        if (record.isUnlocked) UnlockSticker(record.stickerID);
        const Ref<StickerItemData> item = GetStickerData(record.stickerID);
        // A sticker that is no longer in the catalogue keeps its entry, and so its place in the
        // next save, but gets no object.
        if (!item || !record.isEquipped) continue;
        if (!mainMenu) AddStickerForPreview(*item, record.position, record.rotation);
        AddStickerForBanner(*item, record.position, record.rotation);
    }
}

std::vector<StickerSaveData> StickerManager::SaveStickers() const {
    std::vector<StickerSaveData> records;
    for (const StickerDataEntry& entry : stickerEntries) {
        StickerSaveData& record = records.emplace_back();
        record.stickerID = entry.stickerID;
        record.isUnlocked = entry.isUnlocked;
        record.isEquipped = entry.isEquipped;
        // A sticker with no object on the banner is saved with the record's default position and
        // rotation.
        if (const Ref<SceneObject>* placed = placedStickers.Find(entry.stickerID); placed && *placed) {
            record.position = AnchoredPosition(**placed);
            record.rotation = (*placed)->LocalRotation();
        }
    }
    return records;
}

Ref<StickerItemData> StickerManager::GetStickerData(int id) const {
    for (const Ref<StickerItemData>& item : stickerList) {
        // Empty slots in the list are skipped, and the first match wins if two items share an id.
        if (item && item->ItemID == id) return item;
    }
    return {};
}

// Null for an unknown id. The pointer leads into stickerEntries itself, so use it at once and
// don't hold it across an addition to the list.
StickerManager::StickerDataEntry* StickerManager::FindEntry(int id) {
    return FindBy(stickerEntries, &StickerDataEntry::stickerID, id);
}

Ref<SceneObject> StickerManager::PreviewSticker(int id) const {
    const Ref<SceneObject>* sticker = previewStickers.Find(id);
    return sticker ? *sticker : Ref<SceneObject>();
}

Ref<SceneObject> StickerManager::PlacedSticker(int id) const {
    const Ref<SceneObject>* sticker = placedStickers.Find(id);
    return sticker ? *sticker : Ref<SceneObject>();
}

// Ties a row of the sticker screen to its entry, so that later changes reach the row, and shows
// the current flags on it. An id not seen before gets a locked, unequipped entry. The row must
// already have its item data.
void StickerManager::RegisterStickerEntry(UIStickerEntry& screenEntry) {
    const int id = screenEntry.ItemData()->ItemID;
    StickerDataEntry* entry = FindEntry(id);
    if (!entry) entry = &stickerEntries.emplace_back(StickerDataEntry{id, false, false, {}});
    entry->stickerEntry = &screenEntry;
    screenEntry.SetOwned(entry->isUnlocked);
    screenEntry.SetEquip(entry->isEquipped, false);
    // A sticker that was loaded before the screen existed has no row yet, and its take-off button
    // does nothing until it is given one here.
    if (const Ref<SceneObject> sticker = PreviewSticker(id)) {
        if (const auto draggable = sticker->Get<DraggableSticker>()) draggable->Initialize(id, &screenEntry);
    }
}

void StickerManager::UnlockSticker(int id) {
    if (StickerDataEntry* entry = FindEntry(id)) {
        entry->isUnlocked = true;
    } else {
        // The braces are id, equipped, unlocked and row: a new entry is owned but not yet on the
        // banner.
        stickerEntries.push_back({id, false, true, {}});
    }
}

// Changes the flag and the row only; the objects are made by AddStickerForPreview and
// AddStickerForBanner. An unknown id is ignored.
void StickerManager::EquipSticker(int id) {
    StickerDataEntry* entry = FindEntry(id);
    if (!entry) return;
    entry->isEquipped = true;
    if (entry->stickerEntry) entry->stickerEntry->SetEquip(true, false);
}

// Takes the sticker off the preview at once, but only queues its removal from the banner, where it
// stays until RefreshRemovedSticker runs. The flag is cleared straight away, so a save in between
// already records it as unequipped.
void StickerManager::UnequipSticker(int id, Ref<UIStickerEntry> screenEntry) {
    if (const Ref<SceneObject> sticker = PreviewSticker(id)) Destroy(sticker);
    // The id has to leave the table too, or AddStickerForPreview would refuse to add the sticker
    // again.
    previewStickers.erase(id);
    if (!Contains(stickerToRemove, id)) stickerToRemove.push_back(id);
    if (StickerDataEntry* entry = FindEntry(id)) entry->isEquipped = false;
    if (screenEntry) screenEntry->SetEquip(false, true);
}

void StickerManager::AddStickerForPreview(const StickerItemData& item, Vec3 position, Quat rotation) {
    // One preview for each id. The call to PreviewContainer also fills previewBannerContainer,
    // used below; if the panel is not found, nothing is recorded and a later call can try again.
    if (previewStickers.contains(item.ItemID) || !PreviewContainer()) return;
    const Ref<SceneObject> sticker = Instantiate(stickerPreview, previewBannerContainer);
    sticker->SetName(item.stickerName);
    sticker->SetActive(true);
    Place(*sticker, position, rotation);
    if (const auto image = sticker->GetInChildren<Image>(Search::WithInactive)) image->SetSprite(item.sprite);
    previewStickers[item.ItemID] = sticker;
    const StickerDataEntry* entry = FindEntry(item.ItemID);
    // Only possible once the screen's row has registered; otherwise RegisterStickerEntry makes
    // this call later.
    if (const auto draggable = sticker->Get<DraggableSticker>(); draggable && entry && entry->stickerEntry) {
        draggable->Initialize(item.ItemID, entry->stickerEntry);
    }
}

void StickerManager::AddStickerForBanner(const StickerItemData& item, Vec3 position, Quat rotation) {
    // A sticker already on the banner is left where it is, so a repeated load does not move it.
    if (placedStickers.contains(item.ItemID)) return;
    const Ref<SceneObject> sticker = Instantiate(stickerBanner, bannerContainer);
    sticker->SetName(item.stickerName);
    sticker->SetActive(true);
    if (const auto image = sticker->GetInChildren<Image>(Search::WithInactive)) image->SetSprite(item.sprite);
    sticker->GetOrAdd<StickerData>()->stickerID = item.ItemID;
    Place(*sticker, position, rotation);
    placedStickers[item.ItemID] = sticker;
}

void StickerManager::RefreshRemovedSticker() {
    for (const int id : stickerToRemove) {
        if (const Ref<SceneObject> sticker = PlacedSticker(id)) {
            Destroy(sticker);
            placedStickers.erase(id);
        }
    }
    // Ids that had no object on the banner are dropped from the queue too.
    stickerToRemove.clear();
}

// Copies the place of each preview to its counterpart on the banner, which keeps its own rotation.
// A sticker without a counterpart is skipped, so AddStickerForBanner has to come first for a new
// one.
void StickerManager::UpdateAllStickerPositions() {
    for (const auto& [id, preview] : previewStickers) {
        const Ref<SceneObject> placed = PlacedSticker(id);
        if (!placed || !preview) continue;
        Place(*placed, AnchoredPosition(*preview), placed->LocalRotation());
    }
}

// Takes the stickers off but leaves them unlocked. The save comes last, so that the cleared flags
// are what gets recorded.
void StickerManager::ResetAllStickers() {
    // The ids are copied so that nothing done while unequipping can disturb a loop over
    // placedStickers.
    std::vector<int> ids;
    for (const auto& [id, sticker] : placedStickers) ids.push_back(id);
    for (const int id : ids) {
        if (const StickerDataEntry* entry = FindEntry(id)) UnequipSticker(id, entry->stickerEntry);
    }
    ClearAllBannerStickers();
    OfflineDataManager::Instance()->SaveAllData();
}

void StickerManager::ClearAllBannerStickers() {
    for (const auto& [id, sticker] : placedStickers) {
        // Destroyed before the table is cleared, since the table holds the references used to
        // reach them.
        if (sticker) Destroy(sticker);
    }
    placedStickers.clear();
}

void StickerManager::HideAllUnequipButtonsExcept(int id) {
    for (const auto& [other, sticker] : previewStickers) {
        // The sticker just tapped is passed over, or the button it has only now shown would be
        // hidden again.
        if (other == id || !sticker) continue;
        if (const auto draggable = sticker->Get<DraggableSticker>()) draggable->HideUnequipButton();
    }
}

void StickerManager::SetBannerPos() {
    // Leaves the banner where it is unless both the target and the container are set.
    if (defaultBannerPos && bannerContainer) bannerContainer->SetPosition(defaultBannerPos->Position());
}

// The room does not matter: any unlock puts the banner back at defaultBannerPos.
void StickerManager::RoomUnlockedListener(BusinessRoomIDEnum) {
    SetBannerPos();
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "stickers",
    .load =
        [](OfflineDataManager& save) {
            if (const auto stickers = StickerManager::Existing())
                stickers->LoadStickers(save.Part<CustomisationSaved>().stickerSaveDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a StickerManager the saved list is kept as it stands, rather than being
            // replaced by an empty one.
            if (auto stickers = StickerManager::Existing())
                save.Part<CustomisationSaved>().stickerSaveDataList = stickers->SaveStickers();
        },
});

}  // namespace

}  // namespace pundo
