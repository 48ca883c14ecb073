#pragma once

#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace pundo {

class Camera;

struct DrawVertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    Rgba8 color{255};  // premultiplied, so alpha 0 with some colour adds light
};

// How triangles sit in the world. Overlays ignore it.
struct DrawStyle {
    bool onTop = false;  // not hidden by what stands in front
    bool lit = false;    // dims at night like paint; otherwise shines like a screen

    bool operator==(const DrawStyle&) const = default;
};

// Two-sided, blended triangles, drawn in the order they were added. Neighbours that share a texture and a style
// cost one draw call.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;  // none: plain colour
        DrawStyle style;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        // Its indices reach no vertex before the first of these, nor from the second on.
        uint32_t firstVertex = std::numeric_limits<uint32_t>::max();
        uint32_t vertexEnd = 0;
    };

    // `indices` count from the first of `vertices`.
    void Add(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> vertices,
             std::span<const uint32_t> indices, DrawStyle style = {});
    // Four corners in order around the quad.
    void AddQuad(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex, 4> corners, DrawStyle style = {});
    // Adds a list that was built earlier, moved by `matrix`.
    void Append(const DrawList& other, const glm::mat4& matrix, DrawStyle style = {});
    // Adds the vertices alone, moved by `matrix`, and returns the index of the first.
    uint32_t AddMovedVertices(std::span<const DrawVertex> added, const glm::mat4& matrix);
    // `indices` count from `base`, and reach no vertex outside `vertexRange` (its first, and the one after its last).
    void AddIndices(const std::shared_ptr<Texture>& texture, std::span<const uint32_t> added, uint32_t base,
                    DrawStyle style, glm::uvec2 vertexRange);
    void Clear();

    bool Empty() const { return indices.empty(); }
    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

// Lists built earlier, each moved into the world, added to a list in fewer draw calls: a batch is drawn earlier,
// beside one of the same texture and style, when nothing drawn between the two reaches the same part of the screen.
// For triangles that write no depth, as panels, that leaves the picture as it was.
class SharedBatches {
public:
    // `toClip` takes the world to the camera's clip space.
    SharedBatches(DrawList& list, const glm::mat4& toClip) : list(list), toClip(toClip) {}
    SharedBatches(const SharedBatches&) = delete;
    ~SharedBatches() { Finish(); }

    // The other list must stay as it is until the batches are finished.
    void Append(const DrawList& other, const glm::mat4& matrix, DrawStyle style = {});
    // Adds the triangles gathered so far to the list, in their new order.
    void Finish();

private:
    // Where a batch of another list reaches on the screen, from the lower left to the upper right.
    struct Piece {
        const DrawList::Batch* batch;
        std::span<const uint32_t> indices;
        uint32_t base;
        DrawStyle style;
        glm::vec4 reach;
    };
    // The pieces that are drawn together, in their order.
    struct Group {
        std::vector<Piece> pieces;
    };

    glm::vec4 ReachOf(const DrawList& other, const DrawList::Batch& batch, const glm::mat4& matrix) const;
    bool Overlaps(const Group& group, const glm::vec4& reach) const;

    DrawList& list;
    glm::mat4 toClip;
    std::vector<Group> groups;
};

// Something that draws its own triangles; see `Graphics::AddPainter`. It is asked only when a picture is really
// made, so never in a run without a graphics device.
class Painter {
public:
    virtual ~Painter() = default;

    // World-space triangles for one camera, drawn after the models. The painter tests `Camera::Sees` itself.
    virtual void PaintWorld(DrawList& /*list*/, const Camera& /*camera*/) {}
    // The same for what must stay readable: these are drawn last, and keep the window's sharpness at any render scale.
    virtual void PaintPanels(DrawList& /*list*/, const Camera& /*camera*/) {}
    // Triangles over the finished picture, in window pixels from the bottom left; z is ignored.
    virtual void PaintOverlay(DrawList& /*list*/, glm::ivec2 /*screenSize*/) {}
};

}  // namespace pundo
