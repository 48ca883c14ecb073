/*
 * Sets up a preview in which a camera renders into a texture that an image shows. The picture and
 * the model are handled separately: CreateRenderTexture and DisposeRenderTexture switch the
 * camera, while CreateModel loads a template and passes the instance through SetGameObject, which
 * also takes models made elsewhere.
 */
#include "game/framework/camera/CreateRenderTextureUtility.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Resources.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace pundo {
namespace {

void MoveToLayer(SceneObject& object, int layer) {
    // These two names keep their own layer, but the walk still goes on into their children.
    if (object.Name() != "Canvas Customer" && object.Name() != "Parent") object.SetLayer(layer);
    for (const Ref<SceneObject>& child : object.Children()) {
        // An inactive child is passed over with everything beneath it, so parts activated later
        // keep their old layer.
        if (child->IsActiveSelf()) MoveToLayer(*child, layer);
    }
}

}  // namespace

void CreateRenderTextureUtility::Describe(Type<CreateRenderTextureUtility>& type) {
    type.Field("camera", &CreateRenderTextureUtility::camera).Required();
    type.Field("modelTransform", &CreateRenderTextureUtility::modelTransform).Required();
}

void CreateRenderTextureUtility::CreateRenderTexture(Ref<Image> image) {
    // The target is set before the camera is enabled, for the reason given in
    // DisposeRenderTexture.
    camera->target = Texture::ForCamera({512, 512});
    camera->SetEnabled(true);
    image->SetSprite(Sprite(camera->target));
}

void CreateRenderTextureUtility::DisposeRenderTexture() {
    // Without a texture the camera would draw over the game.
    camera->SetEnabled(false);
    camera->target = nullptr;
}

void CreateRenderTextureUtility::CreateModel(const std::string& templatePath, Callback<Ref<SceneObject>> onFinish) {
    const auto place = [this, onFinish](Ref<SceneObject> modelTemplate) {
        const Ref<SceneObject> model = Instantiate(modelTemplate, Vec3(0), kNoRotation);
        SetGameObject(model);
        // The callback comes last, so the receiver gets a model that is already parented, silenced
        // and on its layer.
        onFinish(model);
    };
    Resources::LoadAsync<SceneObject>(templatePath, {this, place});
}

void CreateRenderTextureUtility::SetGameObject(Ref<SceneObject> model) {
    if (const auto agent = model->Get<NavAgent>()) agent->SetEnabled(false);
    if (const auto body = model->Get<RigidBody>()) body->SetGravity(false);
    if (const auto voice = model->Get<AudioSource>()) voice->SetEnabled(false);
    model->SetParent(modelTransform);
    // This has to follow SetParent, as a local position counts from the new parent.
    model->SetLocalPosition(Vec3(0));
    MoveToLayer(*model, Layers::Index("UICamera"));
}

}  // namespace pundo
