#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Camera;
class MapMarkerScript;

// Keeps the minimap's camera above the player, and holds markers that lie outside its view at the edge.
class MinimapCameraScript : public Component {
public:
    static void Describe(Type<MinimapCameraScript>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void KeepInView(SceneObject& sprite) const;

    Ref<SceneObject> player;
    Ref<MapMarkerScript> mapMarker;
    std::vector<Ref<SceneObject>> targetSprites;  // of the tracked steps; each is a child of what it marks
    float mapMarkerBoundaryDistanceFromEdge = 1;  // metres
    Ref<Camera> cam;
};

// Lays its object flat, with its right side towards where the player looks.
class MinimapCamViewScript : public Component {
public:
    static void Describe(Type<MinimapCamViewScript>& type);

private:
    void OnFrame() override;

    Ref<SceneObject> cameraRoot;
};

// Gives a camera a texture of the same proportions as the image beside this, and has the image show it.
class RenderTextureRescaler : public Component {
public:
    static void Describe(Type<RenderTextureRescaler>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Camera> cameraToUpdate;
    int targetResolution = 512;  // the texture's height in pixels
    float aspect = 0;            // the map's width over its height
};

}  // namespace pundo
