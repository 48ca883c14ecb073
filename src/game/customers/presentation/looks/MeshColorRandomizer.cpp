/*
 * Colours the parts of a person on their first frame, from a single colour, a matched set or the
 * colour of another part. A follower reads ColorToApply from the part it follows, so it has to run
 * after that part has settled its colour. RandomColorManager only returns colours and paints
 * nothing itself.
 */
#include "game/customers/presentation/looks/MeshColorRandomizer.h"

#include "engine/core/Random.h"
#include "engine/render/Model.h"

namespace pundo {
namespace {

constexpr float kFollowDelay = 0.05f;  // seconds, in which the followed parts make their choice

Color PickOrWhite(const std::vector<Color>& colors) {
    return colors.empty() ? kWhite : Random::Pick(colors);
}

}  // namespace

void MeshColorRandomizer::Describe(Type<MeshColorRandomizer>& type) {
    type.Base<PartRandomizer>();
    type.Field("type", &MeshColorRandomizer::colorType);
    type.Field("customColors", &MeshColorRandomizer::customColors);
    type.Field("_colorToApply", &MeshColorRandomizer::ColorToApply);
}

void MeshColorRandomizer::SetColor() {
    // A Custom part with no colours of its own falls back on ColorToApply, as the other types do.
    if (colorType == ColorType::Custom && !customColors.empty()) ColorToApply = Random::Pick(customColors);
    Paint(ColorToApply);
}

void MeshColorRandomizerPaketan::ColorPaket::Describe(Type<ColorPaket>& type) {
    type.Field("colors", &ColorPaket::colors);
}

void MeshColorRandomizerPaketan::Describe(Type<MeshColorRandomizerPaketan>& type) {
    type.Base<PartRandomizer>();
    type.Field("paketColors", &MeshColorRandomizerPaketan::paketColors);
}

void MeshColorRandomizerPaketan::SetColors() {
    if (paketColors.empty()) return;
    colorsToApply = Random::Pick(paketColors).colors;
    for (const Ref<Model>& model : Models()) {
        // Stops at the shorter list: with three slots and two colours, the third slot keeps the
        // colour it had.
        for (int i = 0; i < Count(materialIndex) && i < Count(colorsToApply); ++i) {
            model->SetColor(materialIndex[i], colorsToApply[i]);
        }
    }
}

void MeshColorFollower::Describe(Type<MeshColorFollower>& type) {
    type.Base<PartRandomizer>();
    type.Field("colorRandomizers", &MeshColorFollower::colorRandomizers);
}

void MeshColorFollower::SetFollowColor() {
    // The order of first frames among components is not relied on: read at once, a leader could
    // still hold its initial white.
    Delay(kFollowDelay, &MeshColorFollower::SetColor);
}

void MeshColorFollower::SetColor() {
    // The first leader that is set and switched on counts. If there is none, the part keeps its
    // colour.
    const auto* shown =
        FindIf(colorRandomizers, [](const auto& leader) { return leader && leader->Object()->IsActiveSelf(); });
    if (shown) Paint((*shown)->ColorToApply);
}

void RandomColorManager::Describe(Type<RandomColorManager>& type) {
    type.Field("skinColors", &RandomColorManager::skinColors);
    type.Field("hairColors", &RandomColorManager::hairColors);
}

Color RandomColorManager::GetRandomSkinColor() const {
    return PickOrWhite(skinColors);
}

Color RandomColorManager::GetRandomHairColor() const {
    return PickOrWhite(hairColors);
}

}  // namespace pundo
