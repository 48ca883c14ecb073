/*
 * Turns the registered cameras and painters into finished pictures for the window, a bitmap or a
 * texture. Each public drawing call starts with BeginPass, whose new pass number lets camera
 * textures be drawn again. DrawCameras then draws straight to the goal, through scaledPicture, or
 * through DrawEnlarged when a small picture is to be stretched. Preparing the textures of a view
 * binds other surfaces, so the goal is bound again after it and before the view is drawn.
 */
#include "engine/render/gl/Renderer.h"

#include "engine/data/Resources.h"
#include "engine/render/effects/LodGroup.h"

namespace pundo {

namespace {

// Reallocates only when the size changes. A reused target still holds its last picture, and a
// change of size destroys the old target along with its texture.
RenderTarget& Sized(std::optional<RenderTarget>& target, glm::ivec2 size) {
    if (!target || target->texture.Size() != size) target.emplace(size);
    return *target;
}

// A camera that clears only depth lets earlier colours show through, so it never counts. The
// viewport must match exactly: a height of 0.99 would leave a strip of the earlier cameras in
// sight.
bool CoversEverything(const Camera& camera) {
    return camera.clear != CameraClear::Depth && camera.viewport == Vec4(0, 0, 1, 1);
}

// Cameras that a later one paints over entirely are dropped; what none of the rest covers is cleared.
std::span<Camera* const> ClearFor(std::span<Camera* const> cameras, Surface surface, float alpha) {
    // Searched from the last camera back. If cameras 0 and 2 of four cover everything, the loop
    // stops at 2 and returns cameras 2 and 3, with no clear.
    for (size_t i = cameras.size(); i-- > 0;) {
        if (CoversEverything(*cameras[i])) return cameras.subspan(i);
    }
    surface.Bind();
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    return cameras;
}

}  // namespace

void Renderer::DrawToWindow() {
    DrawScreen({0, graphics.ScreenSize()});
}

// The result refers to the member `shot`, which the next screenshot overwrites.
const Bitmap& Renderer::Screenshot() {
    const Surface surface = Sized(screenshot, graphics.ScreenSize()).framebuffer.GetSurface();
    DrawScreen(surface);
    surface.ReadOpaque(shot);
    return shot;
}

Bitmap Renderer::ReadBack(Texture& texture) {
    BeginPass();
    Prepare(texture);
    const TextureStore::Entry& entry = textures.Get(texture);
    if (entry.framebuffer) return entry.framebuffer->GetSurface().Read();
    // A texture without a framebuffer of its own borrows one for this read, and `reader` deletes
    // it on return.
    const GlName reader(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture.Name(), 0);
    return Surface{reader, texture.Size()}.Read();
}

Bitmap Renderer::Photograph(Camera& camera, glm::ivec2 size) {
    BeginPass();
    // The camera takes its aspect from its target.
    const auto ownTarget = std::exchange(camera.target, Texture::ForCamera(size));
    const RenderTarget photo(camera.target->Size());
    DrawCameras({&camera}, photo.framebuffer.GetSurface(), 1);
    camera.target = ownTarget;
    Bitmap picture;
    photo.framebuffer.GetSurface().ReadOpaque(picture);
    return picture;
}

void Renderer::BeginPass() {
    // Camera textures compare their `drawnPass` with this number, so one that has been drawn is
    // not drawn again in the same pass.
    ++pass;
    drawer.statistics = {};
    drawer.DropUnusedMeshes();
    textures.DropUnused();
    textures.SetHalfResolution(graphics.settings.halfTextures);
    // Levels follow the main camera, whichever camera is drawn. Without a main camera the groups
    // are left as they are.
    if (const Ref<Camera> main = Camera::Main()) {
        for (LodGroup* group : graphics.lodGroups.All()) group->Show(group->LevelFor(*main, graphics.settings.lodBias));
    }
    scenery.Update(graphics.models.All(), graphics.rooms.All());
}

void Renderer::DrawScreen(Surface screen) {
    BeginPass();
    DrawCameras(CamerasFor(nullptr), screen, Clamp(graphics.settings.renderScale, 0.1f, 2),
                [&] { PaintOverlay(screen.size); });
    // Painting the overlay may have rendered textures, which changes the bound surface. The
    // overlay is drawn at the screen's own size, whatever the render scale.
    screen.Bind();
    drawer.DrawOverlay(overlay, screen.size);
}

void Renderer::PaintOverlay(glm::ivec2 size) {
    overlay.Clear();
    for (Painter* painter : graphics.painters.All()) painter->PaintOverlay(overlay, size);
    PrepareAll(overlay);
}

void Renderer::PrepareAll(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) Prepare(*batch.texture);
    }
}

void Renderer::DrawCameras(const std::vector<Camera*>& cameras, Surface screen, float scale,
                           const std::function<void()>& meanwhile) {
    const bool smooth = std::ranges::count(cameras, AntiAliasing::Fast, &Camera::antiAliasing) > 0;
    const PostEffects* effects = graphics.postEffects.Last();
    // With no cameras the screen is only cleared, so `shown` is not empty wherever its front is
    // used below. One camera that asks for fast smoothing sends them all through scaledPicture.
    const bool direct = cameras.empty() || (scale == 1 && !smooth && !effects);
    // A 1920 by 1080 screen at scale 0.5 gives 960 by 540. Neither side goes below 2.
    const glm::ivec2 scaledSize = glm::max(glm::ivec2(Vec2(screen.size) * scale), 2);
    const Surface surface = direct ? screen : Sized(scaledPicture, scaledSize).framebuffer.GetSurface();

    const std::span<Camera* const> shown = ClearFor(cameras, surface, 1);
    if (!direct && scale < 1 && CoversEverything(*shown.front())) {
        DrawEnlarged(*shown.front(), screen, effects, meanwhile);
        // Cameras stacked on the enlarged one are drawn at the screen's full size, after the
        // stretching.
        for (const Camera* stacked : shown.subspan(1)) DrawCamera(*stacked, screen);
        return;
    }
    for (const Camera* camera : shown) DrawCamera(*camera, surface);
    glFlush();
    meanwhile();
    if (direct) return;
    screen.Bind();
    drawer.Finish(scaledPicture->texture, smooth, effects);
}

// Relies on DrawCameras having sized scaledPicture and checked that the camera covers everything,
// so its viewport height is 1.
void Renderer::DrawEnlarged(const Camera& camera, Surface screen, const PostEffects* effects,
                            const std::function<void()>& meanwhile) {
    const glm::ivec2 smallSize = scaledPicture->texture.Size();
    const ViewContents view =
        ViewContents::OfCamera(camera, graphics, scenery, static_cast<float>(smallSize.y) * camera.viewport.w, false);
    for (Texture* texture : view.Textures()) Prepare(*texture);
    scaledPicture->framebuffer.GetSurface().Bind();
    drawer.Draw(view, smallSize);
    // The panels are painted while the picture is filled in.
    glFlush();
    meanwhile();
    ViewContents::PaintPanels(camera, graphics, panels);
    PrepareAll(panels);

    // Stretching would magnify the steps along every edge, so they are smoothed first, while the picture is small.
    Sized(smoothedPicture, smallSize).framebuffer.GetSurface().Bind();
    drawer.Finish(scaledPicture->texture, true, effects);
    screen.Bind();
    // This second pass does the stretching alone, since smoothing and effects are already in the
    // small picture.
    drawer.Finish(smoothedPicture->texture, false, nullptr);
    drawer.DrawPanelsOver(view, panels, scaledPicture->framebuffer, screen.size);
}

// The viewport is in fractions of the surface: (0.5, 0, 0.5, 1) on 1920 by 1080 becomes x 960, y
// 0, 960 wide and 1080 high. An area that rounds to nothing is skipped.
void Renderer::DrawCamera(const Camera& camera, Surface surface) {
    const glm::ivec4 area(glm::round(camera.viewport * Vec4(surface.size, surface.size)));
    if (area.z <= 0 || area.w <= 0) return;
    const ViewContents view = ViewContents::OfCamera(camera, graphics, scenery, static_cast<float>(area.w));
    for (Texture* texture : view.Textures()) Prepare(*texture);

    surface.Bind();
    glViewport(area.x, area.y, area.z, area.w);
    // Clearing heeds the scissor box but not the viewport, so both are needed to keep a clear
    // inside the camera's area.
    glScissor(area.x, area.y, area.z, area.w);
    drawer.Draw(view, {area.z, area.w});
}

void Renderer::Prepare(Texture& texture) {
    TextureStore::Entry& entry = textures.Get(texture);
    // A camera texture may be drawn anew in each pass, a template's only while its entry has never
    // been drawn.
    if (texture.GetSource() == Texture::Source::Camera && entry.drawnPass != pass) DrawCameraTexture(texture, entry);
    if (texture.GetSource() == Texture::Source::Template && entry.drawnPass < 0) DrawTemplateTexture(texture, entry);
}

void Renderer::DrawCameraTexture(Texture& texture, TextureStore::Entry& entry) {
    if (!entry.framebuffer) entry.framebuffer.emplace(entry.texture);
    const std::vector<Camera*> cameras = CamerasFor(&texture);
    if (cameras.empty()) return;
    // The first camera in order sets the interval for the whole texture. A texture never drawn
    // before does not wait for it.
    if (entry.drawnPass >= 0 && Time::RealNow() - entry.drawnTime < cameras.front()->refreshInterval) return;
    // Marked first, because the camera may see its own texture.
    entry.drawnPass = pass;
    entry.drawnTime = Time::RealNow();
    const Surface surface = entry.framebuffer->GetSurface();
    for (const Camera* camera : ClearFor(cameras, surface, 0)) DrawCamera(*camera, surface);
}

void Renderer::DrawTemplateTexture(const Texture& texture, TextureStore::Entry& entry) {
    // Marked before loading, so a missing template is reported once and not in every pass, and a
    // template that shows its own picture does not recurse.
    entry.drawnPass = pass;
    const GlFramebuffer framebuffer(entry.texture);
    if (const Ref<SceneObject> root = Resources::Load<SceneObject>(texture.name)) {
        const Vec2 size = texture.Size();
        const ViewContents view = ViewContents::OfTemplate(*root, size.x / size.y);
        for (Texture* inner : view.Textures()) Prepare(*inner);
        framebuffer.GetSurface().Bind();
        drawer.Draw(view, texture.Size());
    } else {
        Log::Error("There is no template '{}' to make a picture of", texture.name);
    }
    entry.texture.RefreshMipmaps();
}

std::vector<Camera*> Renderer::CamerasFor(const Texture* target) {
    std::vector<Camera*> cameras = graphics.cameras.All();
    std::erase_if(cameras, [&](const Camera* camera) { return camera->target.get() != target; });
    // Stable, so cameras of equal order keep the order in which they are listed. A null target
    // selects the cameras of the screen.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

}  // namespace pundo
