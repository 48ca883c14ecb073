/*
 * Picks a level of detail by how much of the picture the object fills. LevelFor chooses, and Show
 * applies the choice through the models' culled flags, so no object is switched off.
 */
#include "engine/render/effects/LodGroup.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"

namespace pundo {

void LodLevel::Describe(Type<LodLevel>& type) {
    type.Field("screenHeight", &LodLevel::screenHeight);
    type.Field("models", &LodLevel::models);
}

void LodGroup::Describe(Type<LodGroup>& type) {
    type.Field("levels", &LodGroup::levels);
}

void LodGroup::OnEnable() {
    World<Graphics>().lodGroups.Add(*this);
}

void LodGroup::OnDisable() {
    World<Graphics>().lodGroups.Remove(*this);
    // Nothing would bring culled models back once the group is off, so the first level is left
    // showing.
    Show(0);
}

int LodGroup::LevelFor(const Camera& camera, float bias) {
    // The largest side is measured once and kept until RecalculateBounds.
    if (!size) {
        const Vec3 extent = Model::BoundsOfTree(*Object()).value_or(Bounds()).Size();
        size = std::max({extent.x, extent.y, extent.z});
    }
    const float fraction = camera.ScreenFraction(*size, Distance(camera.Position(), Position())) * bias;
    // The first match wins, so levels must run from the greatest height down. With 0.5 and 0.1, a
    // fraction of 0.3 gives level 1 and 0.05 gives -1.
    const auto found = std::ranges::find_if(levels, [&](const LodLevel& l) { return fraction >= l.screenHeight; });
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

std::vector<Ref<Model>> LodGroup::ModelsOf(const LodLevel& level) const {
    return level.models.empty() ? Object()->GetAllInChildren<Model>(Search::WithInactive) : level.models;
}

void LodGroup::Show(int level) {
    if (std::exchange(shownLevel, level) == level) return;
    auto cull = [this](const LodLevel& which, bool on) {
        for (const Ref<Model>& model : ModelsOf(which)) {
            if (model) model->SetCulled(on);
        }
    };
    // Culling all before showing one keeps a model visible that several levels share.
    for (const LodLevel& each : levels) cull(each, true);
    if (level >= 0 && level < std::ssize(levels)) cull(levels[level], false);
}

}  // namespace pundo
