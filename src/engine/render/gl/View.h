#pragma once

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/StaticScenery.h"

namespace pundo {

class Graphics;
class Outline;
class Room;

// A point or spot light as the shader takes it.
struct Lamp {
    Vec3 position;
    float range;
    Vec3 color;
    Vec4 cone;  // against the light's direction; w is the cosine at the edge
};

// Everything that one camera, or one template's picture, shows. Gathering it touches no pixels.
struct ViewContents {
    struct ChunkItem {
        StaticScenery::Chunk* chunk;
        int detail;  // the finest grade to draw
        float distance;
    };
    struct PartItem {
        const Model* model;
        const MeshPart* part;
        float distance;
    };
    struct Instances {
        std::shared_ptr<const Mesh> mesh;
        int coarseness = 0;
        std::vector<const Model*> models;
        int detail = 0;
    };
    struct Outlined {
        const Outline* outline;
        std::vector<Model*> models;
    };

    // Drawn with that many rows of pixels. Without its panels, the view leaves them to be painted apart, by
    // `PaintPanels`.
    static ViewContents OfCamera(const Camera& camera, Graphics& graphics, StaticScenery& scenery, float rows,
                                 bool withPanels = true);
    // Into a list that is cleared first, so that one kept from frame to frame keeps its room.
    static void PaintPanels(const Camera& camera, Graphics& graphics, DrawList& panels);
    static ViewContents OfTemplate(const SceneObject& root, float aspect);

    // Every texture that drawing it will need.
    std::vector<Texture*> Textures() const;

    ViewUniforms uniforms{};
    bool inPerspective = false;  // from `uniforms.eye`, so that the faces turned away from it can be left out early
    CameraClear clear = CameraClear::Color;
    Color background = kClear;
    std::shared_ptr<Texture> shelter;
    std::vector<Lamp> lamps;  // nearest first

    std::vector<ChunkItem> chunks;  // nearest first
    std::vector<Instances> instances;
    std::vector<PartItem> plain;
    std::vector<PartItem> pictured;
    std::vector<PartItem> translucent;  // furthest first
    std::vector<PartItem> skyline;      // in the order written, as it has no depth
    std::vector<Outlined> outlined;
    DrawList marks;  // lie on solid things
    DrawList effects;
    DrawList panels;  // signs and canvases

private:
    void AddScenery(const Camera& camera, StaticScenery& scenery, float lodBias, float allowance,
                    std::span<Room* const> rooms);
    void AddParts(const Model& model, int detail, float distance, bool withPlain, int coarseness = 0);
    void SortTranslucent();
};

}  // namespace pundo
