#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

class Camera;
class Image;

// Shows a model in a UI image, through a camera of its own.
class CreateRenderTextureUtility : public Component {
public:
    static void Describe(Type<CreateRenderTextureUtility>& type);

    // Replaces the earlier picture.
    void CreateRenderTexture(Ref<Image> image);
    void DisposeRenderTexture();
    // Loads a template into the preview. Nothing comes of it if this has been destroyed meanwhile.
    void CreateModel(const std::string& templatePath, Callback<Ref<SceneObject>> onFinish = {});
    // Puts a model in front of the camera, and stops it from walking, falling or making a sound.
    void SetGameObject(Ref<SceneObject> model);
    void SetPosition(Vec3 position) { Object()->SetPosition(position); }

private:
    Ref<Camera> camera;
    Ref<SceneObject> modelTransform;
};

}  // namespace pundo
