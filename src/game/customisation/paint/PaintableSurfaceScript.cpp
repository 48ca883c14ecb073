/*
 * Paints surfaces from a held can, and carries each surface's paint id to and from the saved game.
 * PaintSurfaceInteraction hands the held object to its surface, which checks the can, recolours
 * itself and then spends one use. PaintableSurfaceManager turns its list of surfaces into records
 * and, on load, paints each surface again by its id. The section registered at the end connects
 * both directions to OfflineDataManager.
 */
#include "game/customisation/paint/PaintableSurfaceScript.h"

#include "engine/render/Model.h"
#include "game/customisation/paint/PaintCanScript.h"
#include "game/customisation/paint/PaintColorManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/hands/HeldObject.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/save/records/WorkingRecords.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void PaintableSurfaceScript::Describe(Type<PaintableSurfaceScript>& type) {
    using Self = PaintableSurfaceScript;
    type.Field("surfaceID", &Self::surfaceID).Required().Names("surface");
    type.Field("appliedPaintID", &Self::appliedPaintID);
    type.Field("mesh", &Self::mesh);
    type.Field("matIdx", &Self::matIdx);
    type.Field("defaultPaintID", &Self::defaultPaintID).Names("paint");
}

void PaintableSurfaceScript::ApplyPaint(const std::string& paintID) {
    // With no id given and no default either, the surface keeps its model's own look and records
    // no paint.
    const std::string& id = paintID.empty() ? defaultPaintID : paintID;
    if (id.empty() || !mesh) return;
    appliedPaintID = id;
    PaintColorManager::PutOn(id, mesh.Get(), matIdx);  // an unknown paint is still kept, and saved
}

void PaintableSurfaceScript::ApplyPaint(Ref<SceneObject> paintCan) {
    const Ref<PaintCanScript> can = paintCan ? paintCan->Get<PaintCanScript>() : nullptr;
    if (!can) return;
    // This test comes before the sound and the use, so a refused can loses nothing.
    if (appliedPaintID == can->PaintID()) return Refuse("pop-up-cant-repaint");
    PlaySFX("Paint");
    ApplyPaint(can->PaintID());
    // The use comes last because it can destroy the can, and PaintID() above is a reference into
    // that can.
    can->PaintUsed();
}

void PaintSurfaceInteraction::Describe(Type<PaintSurfaceInteraction>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("surface", &PaintSurfaceInteraction::surface).Required();
}

bool PaintSurfaceInteraction::IsOffered() const {
    const Ref<SceneObject> held = HeldObject();
    return held && held->Get<PaintCanScript>();
}

void PaintSurfaceInteraction::Execute() {
    // The surface checks the held object itself, so an empty hand at this moment changes nothing.
    surface->ApplyPaint(HeldObject());
}

void PaintableSurfaceManager::Describe(Type<PaintableSurfaceManager>& type) {
    type.Field("paintableSurfacesList", &PaintableSurfaceManager::paintableSurfacesList);
}

std::vector<PaintableSurfaceSaveData> PaintableSurfaceManager::Save() const {
    std::vector<PaintableSurfaceSaveData> records;
    for (const Ref<PaintableSurfaceScript>& surface : paintableSurfacesList) {
        if (!surface) {
            Log::Error("!! ADA YG NULL DI PAINTABLE SURFACE MANAGER!!");
            continue;
        }
        records.push_back({surface->SurfaceID(), surface->AppliedPaintID()});
    }
    return records;
}

void PaintableSurfaceManager::Load(const std::vector<PaintableSurfaceSaveData>& records) {
    for (const Ref<PaintableSurfaceScript>& surface : paintableSurfacesList) {
        if (!surface) {
            Log::Error("!! ADA YG NULL DI PAINTABLE SURFACE MANAGER!!");
            continue;
        }
        // The loop goes over surfaces, not records, so a record whose surface is not in this scene
        // is passed over. A surface without a record, or saved with an empty id because it was
        // never painted, gets its default paint.
        const PaintableSurfaceSaveData* saved =
            FindBy(records, &PaintableSurfaceSaveData::surfaceID, surface->SurfaceID());
        surface->ApplyPaint(saved ? saved->appliedPaintID : std::string());
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "paint",
    .load =
        [](OfflineDataManager& save) {
            if (const auto paint = PaintableSurfaceManager::Existing()) paint->Load(save.paintableSurfaceDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a manager in the scene no list is handed over, rather than an empty one.
            if (auto paint = PaintableSurfaceManager::Existing()) save.SavePaintableSurfaceData(paint->Save());
        },
});

}  // namespace

}  // namespace pundo
