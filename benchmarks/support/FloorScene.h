#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Application.h"

namespace pundo {

class Bitmap;
class Graphics;
class SceneObject;

// The floor under the game's drawn frames: the software rasteriser drawing 96,000 lit triangles at 1280x720, instanced
// in a few draws, with nothing else in the picture. Each frame turns the balls a little, so that they stay moving
// models rather than being merged into scenery.
class FloorScene {
public:
    FloorScene();
    FloorScene(const FloorScene&) = delete;
    ~FloorScene();

    // One frame, with its picture read back as the drawn-frame benchmarks read theirs.
    const Bitmap& Draw();
    Graphics& GetGraphics();

private:
    std::unique_ptr<Application> application;
    std::vector<Ref<SceneObject>> balls;
};

}  // namespace pundo
