#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Roster.h"
#include "engine/scene/System.h"

namespace pundo {

struct Atmosphere;
class Environment;
class Halo;
class Light;
class LodGroup;
class Room;
class Model;
class OffscreenContext;
class Outline;
class PostEffects;
class Renderer;

enum class WindowMode { ExclusiveFullScreen, FullScreenWindow, Windowed };

// What the player's settings change. Each takes effect on the next frame.
struct GraphicsSettings {
    float renderScale = 1;      // of the 3D picture only, 0.1..2
    bool halfTextures = false;  // patterns and pictures on models at half their resolution
    float lodBias = 1;          // above 1, detail stays to a greater distance
    bool fog = true;
    int targetFrameRate = -1;  // none when not above 0
    bool verticalSync = true;
    WindowMode windowMode = WindowMode::Windowed;
};

// What the last picture cost.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;  // in view, as the models' meshes have them, with the faces that turn from the eye
};

// The card and driver behind the window.
struct GraphicsDevice {
    std::string name = "none";
    std::string version = "none";
};

// Knows all that can be drawn, and draws it: every frame while there is a window, otherwise only when asked for a
// picture. Reached as World<Graphics>().
class Graphics : public System {
public:
    Graphics();
    ~Graphics() override;

    glm::ivec2 ScreenSize() const;  // pixels
    const Atmosphere& CurrentAtmosphere();

    // A painter must be removed before it is destroyed.
    void AddPainter(Painter& painter) { painters.Add(painter); }
    void RemovePainter(Painter& painter) { painters.Remove(painter); }

    // The picture of a template's models, such as an item's icon. The template is not loaded, nor the picture made,
    // until something draws it. A `PictureView` on the template's root chooses the angle.
    std::shared_ptr<Texture> Picture(std::string_view templatePath, glm::ivec2 size = {256, 256});

    // These draw at once, with or without a window. They throw when the machine has no OpenGL. A screenshot stays
    // until the next one.
    const Bitmap& Screenshot();
    Bitmap ReadBack(Texture& texture);
    // One camera's view alone, whether or not the camera is enabled.
    Bitmap Photograph(Camera& camera, glm::ivec2 size);
    DrawStatistics LastStatistics() const;
    GraphicsDevice Device() const;

    // The window calls these around the life of its context.
    void AttachWindow();
    void DetachWindow();

    GraphicsSettings settings;

    // Components join these while they are enabled.
    Roster<Model> models;
    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<Halo> halos;
    Roster<Environment> environments;
    Roster<PostEffects> postEffects;
    Roster<Outline> outlines;
    Roster<LodGroup> lodGroups;
    Roster<Room> rooms;
    Roster<Painter> surfacePainters;  // marks that lie on solid things, drawn before anything translucent
    Roster<Painter> painters;

private:
    void Run(Phase phase) override;
    Renderer& PrepareToDraw();
    Renderer& GetRenderer();

    std::map<std::string, std::shared_ptr<Texture>> pictures;
    std::unique_ptr<OffscreenContext> offscreen;
    std::unique_ptr<Renderer> renderer;
    bool hasWindow = false;
};

}  // namespace pundo
