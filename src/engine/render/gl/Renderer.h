#pragma once

#include "engine/render/gl/ViewDrawer.h"

namespace pundo {

// Makes whole pictures: the cameras in their order, the textures they and the overlays need, and the overlays. It
// needs a current OpenGL ES 3 context all its life.
class Renderer {
public:
    explicit Renderer(Graphics& graphics) : graphics(graphics), drawer(textures) {}

    void DrawToWindow();
    const Bitmap& Screenshot();
    Bitmap ReadBack(Texture& texture);
    Bitmap Photograph(Camera& camera, glm::ivec2 size);
    DrawStatistics Statistics() const { return drawer.statistics; }

private:
    void BeginPass();
    void DrawScreen(Surface screen);
    void PaintOverlay(glm::ivec2 size);
    // `meanwhile` runs once, as soon as the 3D pictures are in the rasteriser's hands and before anything waits on
    // them, so that work on the processor overlaps with theirs.
    void DrawCameras(
        const std::vector<Camera*>& cameras, Surface screen, float scale,
        const std::function<void()>& meanwhile = [] {});
    void DrawEnlarged(const Camera& camera, Surface screen, const PostEffects* effects,
                      const std::function<void()>& meanwhile);
    void DrawCamera(const Camera& camera, Surface surface);
    // Renders the texture if it comes from a camera or a template and is due. This changes the bound surface.
    void Prepare(Texture& texture);
    void PrepareAll(const DrawList& list);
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
    Bitmap shot;  // kept, so that its memory is not fetched afresh for every picture
    DrawList overlay;
    DrawList panels;  // of the view drawn enlarged, kept as the overlay is
    int pass = 0;
};

}  // namespace pundo
