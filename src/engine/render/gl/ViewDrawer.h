#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/gl/TextureStore.h"
#include "engine/render/gl/View.h"

namespace pundo {

// Issues the draw calls, into whatever surface and viewport are bound.
class ViewDrawer {
public:
    explicit ViewDrawer(TextureStore& textures);

    void Draw(const ViewContents& view, glm::ivec2 viewportSize);
    // Draws the panels of the view that was drawn last over its enlarged picture, hidden by that picture's depths.
    void DrawPanelsOver(const ViewContents& view, const DrawList& panels, const GlFramebuffer& picture,
                        glm::ivec2 size);
    void DrawOverlay(const DrawList& list, glm::ivec2 size);
    // Stretches the 3D picture over the viewport, smoothing and grading it.
    void Finish(const GlTexture& picture, bool smooth, const PostEffects* effects);
    void DropUnusedMeshes();

    DrawStatistics statistics;

private:
    using Parts = std::span<const ViewContents::PartItem>;

    void UseView(const ViewContents& view);
    void Clear(const ViewContents& view);
    void DrawSolids(const ViewContents& view);
    void DrawInstances(const ViewContents& view, const ViewContents::Instances& instances);
    void DrawParts(const ViewContents& view, Parts parts, unsigned pictureFeatures);
    void DrawSky(const ViewContents& view);
    void DrawOutline(const ViewContents::Outlined& outlined, glm::ivec2 viewportSize);
    void DrawInWorld(const ViewContents& view, const DrawList& list, std::optional<glm::ivec2> enlargedSize = {});
    // `farthest` is how far from the eye the drawing reaches, in metres.
    void UseModelShader(const ViewContents& view, const Bounds* bounds, unsigned features, float farthest = kInfinity);
    void Submit(const GlGeometry& geometry, uint32_t firstIndex, size_t indexCount, int copies = 1);
    void Cover();

    TextureStore& textures;
    Shaders shaders;
    GlName viewBuffer{glGenBuffers, glDeleteBuffers};
    GlName noVertices{glGenVertexArrays, glDeleteVertexArrays};
    MeshBatch batch;  // kept for its capacity and what it remembers, as the next is for its capacity
    std::vector<ViewContents::PartItem> plainInOrder;
    GlGeometry batchGeometry;
    GlGeometry listGeometry;
    std::unordered_map<std::shared_ptr<const Mesh>, std::array<std::optional<GradedGeometry>, kCoarsenesses>>
        instancedMeshes;
};

}  // namespace pundo
