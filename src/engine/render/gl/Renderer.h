#pragma once

#include "engine/render/gl/ViewDrawer.h"

namespace pundo {

// Makes whole pictures: the cameras in their order, the textures they and the overlays need, and the overlays. It
// needs a current OpenGL ES 3 context all its life.
class Renderer {
public:
    explicit Renderer(Graphics& graphics) : graphics(graphics), drawer(textures) {}

    void DrawToWindow();
    Bitmap Screenshot();
    Bitmap ReadBack(Texture& texture);
    Bitmap Photograph(Camera& camera, glm::ivec2 size);
    DrawStatistics Statistics() const { return drawer.statistics; }

private:
    void BeginPass();
    void DrawScreen(Surface screen);
    void DrawCameras(const std::vector<Camera*>& cameras, Surface screen, float scale);
    void DrawEnlarged(const Camera& camera, Surface screen, const PostEffects* effects);
    void DrawCamera(const Camera& camera, Surface surface);
    // Renders the texture if it comes from a camera or a template and is due. This changes the bound surface.
    void Prepare(Texture& texture);
    void DrawCameraTexture(Texture& texture, TextureStore::Entry& entry);
    void DrawTemplateTexture(const Texture& texture, TextureStore::Entry& entry);
    std::vector<Camera*> CamerasFor(const Texture* target);

    Graphics& graphics;
    TextureStore textures;
    ViewDrawer drawer;
    StaticScenery scenery;
    std::optional<RenderTarget> scaledPicture;
    std::optional<RenderTarget> smoothedPicture;
    std::optional<RenderTarget> screenshot;
    DrawList overlay;
    int pass = 0;
};

}  // namespace pundo
