#pragma once

#include "ViewOptions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

namespace pundo {

class Camera;

// Sets subjects up in a running application, photographs them, and lays the pictures out on one sheet.
class Studio {
public:
    Studio(Application& application, ViewOptions options);

    Bitmap MakeSheet();

private:
    void ShootScene(const std::string& path);
    void ShootTemplate(const std::string& path, bool alone);
    void ShootFrom(const std::vector<ViewOptions::Viewpoint>& viewpoints, float fieldOfView, const std::string& label);
    void ShootMap(float span);
    void Keep(Bitmap picture, const std::string& label);
    Ref<SceneObject> Place(const std::string& yaml);
    void RunAndLight();
    void ChooseViewSize(size_t viewCount);

    Application& application;
    ViewOptions options;
    Ref<Camera> camera;
    glm::ivec2 viewSize{0};
    std::vector<Bitmap> views;
    int placed = 0;
};

}  // namespace pundo
