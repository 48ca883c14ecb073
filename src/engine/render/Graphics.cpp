/*
 * Holds the rosters of what can be drawn and hands the drawing to one `Renderer`, made when first
 * needed. Pictures go through `PrepareToDraw`, which poses the animated figures before it fetches
 * the renderer. With a window attached, the draw phase paints each frame; without one, a request
 * for a picture creates an offscreen context instead.
 */
#include "engine/render/Graphics.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Renderer.h"

namespace pundo {

Graphics::Graphics() : System({Phase::Draw}) {}

// Defined here because the `unique_ptr` members need the full types. The renderer is declared
// after the offscreen context, so it is destroyed first.
Graphics::~Graphics() = default;

glm::ivec2 Graphics::ScreenSize() const {
    // At least 1 by 1, so that a ratio of the sides stays finite.
    return glm::max(glm::ivec2(World<Input>().ScreenSize()), 1);
}

const Atmosphere& Graphics::CurrentAtmosphere() {
    static const Atmosphere fineDay;
    const Environment* environment = environments.Last();
    return environment ? *environment : fineDay;
}

std::shared_ptr<Texture> Graphics::Picture(std::string_view templatePath, glm::ivec2 size) {
    // Each path and size has its own entry, such as "lamp 256x256", and later calls share the same
    // texture.
    std::shared_ptr<Texture>& picture = pictures[fmt::format("{} {}x{}", templatePath, size.x, size.y)];
    if (!picture) picture = Texture::OfTemplate(std::string(templatePath), size);
    return picture;
}

const Bitmap& Graphics::Screenshot() {
    return PrepareToDraw().Screenshot();
}

Bitmap Graphics::ReadBack(Texture& texture) {
    // A texture made from pixels already has them, so it needs neither a renderer nor OpenGL.
    return texture.GetSource() == Texture::Source::Pixels ? texture.Pixels() : PrepareToDraw().ReadBack(texture);
}

Bitmap Graphics::Photograph(Camera& camera, glm::ivec2 size) {
    return PrepareToDraw().Photograph(camera, size);
}

DrawStatistics Graphics::LastStatistics() const {
    return renderer ? renderer->Statistics() : DrawStatistics();
}

GraphicsDevice Graphics::Device() const {
    // `glGetString` needs a current context, so without a window both names stay "none".
    if (!hasWindow) return {};
    const auto ask = [](GLenum what) { return reinterpret_cast<const char*>(glGetString(what)); };
    return {ask(GL_RENDERER), ask(GL_VERSION)};
}

void Graphics::AttachWindow() {
    hasWindow = true;
}

void Graphics::DetachWindow() {
    // The next picture then builds a new renderer, in an offscreen context.
    renderer.reset();
    hasWindow = false;
}

void Graphics::Run(Phase) {
    if (hasWindow) PrepareToDraw().DrawToWindow();
}

Renderer& Graphics::PrepareToDraw() {
    World<AnimationSystem>().PoseForDrawing();
    return GetRenderer();
}

Renderer& Graphics::GetRenderer() {
    if (!hasWindow && !offscreen) offscreen = std::make_unique<OffscreenContext>();
    if (!renderer) renderer = std::make_unique<Renderer>(*this);
    return *renderer;
}

}  // namespace pundo
