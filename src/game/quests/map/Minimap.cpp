/*
 * Drives the minimap in three independent parts: a camera that follows the player and pulls far
 * markers in to the rim, a view object turned with the camera root, and a texture fitted to the
 * image that shows it. Each works anew on every frame from the current state of the scene, so none
 * needs telling when something moves.
 */
#include "game/quests/map/Minimap.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/quests/map/MapMarkerScript.h"

namespace pundo {

void MinimapCameraScript::Describe(Type<MinimapCameraScript>& type) {
    type.Field("player", &MinimapCameraScript::player);
    type.Field("mapMarker", &MinimapCameraScript::mapMarker);
    type.Field("targetSprites", &MinimapCameraScript::targetSprites);
    type.Field("mapMarkerBoundaryDistanceFromEdge", &MinimapCameraScript::mapMarkerBoundaryDistanceFromEdge);
}

void MinimapCameraScript::OnFirstFrame() {
    cam = Get<Camera>();
}

void MinimapCameraScript::OnFrame() {
    // Only x and z come from the player; the camera keeps its own height.
    if (player) Object()->SetPosition({player->Position().x, Position().y, player->Position().z});
    if (!cam) return;
    // This marker's sprite is left alone while isMapScrenOpen is set; the target sprites are held
    // in view regardless.
    if (mapMarker && !mapMarker->isMapScrenOpen) KeepInView(*mapMarker->markerSprite);
    for (const auto& sprite : targetSprites) KeepInView(*sprite);
}

// Measures from the parent, which stays on the marked spot, and not from the sprite, which this
// moves. With an orthographicSize of 10 and a margin of 1 the radius is 9: a spot 12 metres east
// of the camera gets its sprite at 9 metres east, and one 5 metres away has its sprite back on its
// parent.
void MinimapCameraScript::KeepInView(SceneObject& sprite) const {
    if (!sprite.IsActive()) return;
    const Vec3 marked = sprite.Parent()->Position();
    const Vec3 offset = Flat(marked - Position());
    const float radius = cam->orthographicSize - mapMarkerBoundaryDistanceFromEdge;
    if (Length(offset) <= radius) return sprite.SetLocalPosition(Vec3(0));
    sprite.SetPosition(marked - offset + Normalized(offset) * radius);
}

void MinimapCamViewScript::Describe(Type<MinimapCamViewScript>& type) {
    type.Field("cameraRoot", &MinimapCamViewScript::cameraRoot).Required();
}

void MinimapCamViewScript::OnFrame() {
    if (cameraRoot) Object()->SetEuler({90, -90, -cameraRoot->Euler().y});
}

void RenderTextureRescaler::Describe(Type<RenderTextureRescaler>& type) {
    type.Field("cameraToUpdate", &RenderTextureRescaler::cameraToUpdate);
    type.Field("targetResolution", &RenderTextureRescaler::targetResolution);
}

// OnFrame uses the camera unchecked, so without one the component removes itself.
void RenderTextureRescaler::OnCreate() {
    if (cameraToUpdate) return;
    Log::Error("You need to define a camera that receives the Render Texture!");
    SetEnabled(false);
    Destroy(this);
}

void RenderTextureRescaler::OnFrame() {
    const Vec2 size = Get<Rect>()->Size();
    // Aspect starts at 0, so the first frame with a real size makes a texture; later only a change
    // of proportions does. An image of 300 by 200 gives 1.5, and at a height of 512 a width of
    // 768.
    if (size.x <= 0 || size.y <= 0 || size.x / size.y == aspect) return;
    aspect = size.x / size.y;
    const int width = std::max(TruncateToInt(aspect * static_cast<float>(targetResolution)), 1);
    cameraToUpdate->target = Texture::ForCamera({width, targetResolution});
    Get<Image>()->SetSprite(Sprite(cameraToUpdate->target));
}

}  // namespace pundo
