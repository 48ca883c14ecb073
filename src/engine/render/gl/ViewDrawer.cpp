/*
 * Draws a `ViewContents` in an order that saves shading and makes blending right: solids first,
 * then the sky in the gaps, then marks, glass, outlines, effects and panels without writing depth.
 * `UseView` must run before anything in the world is drawn, as it fills the uniforms that the
 * shaders share. One batch and a few geometries are refilled for draw after draw, so their
 * contents last only until the next. Methods leave device state behind them, and the next one sets
 * what it depends on.
 */
#include "engine/render/gl/ViewDrawer.h"

#include "engine/render/Environment.h"
#include "engine/render/Model.h"
#include "engine/render/effects/Outline.h"

namespace pundo {

namespace {

constexpr int kOutlineDirections = 8;

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

Texture* PictureOf(const ViewContents::PartItem& item) {
    const Material* material = item.model->FindMaterial(item.part->slot);
    return material ? material->picture.texture.get() : nullptr;
}

// As a batch takes it.
bool IsPatterned(const ViewContents::PartItem& item) {
    const Material* material = item.model->FindMaterial(item.part->slot);
    return item.part->patterned || (material && material->pattern);
}

// Matches the blend function set in the constructor, which adds the source as it is. Red at alpha
// 0.5 becomes (0.5, 0, 0, 0.5).
Vec4 PremultipliedVector(Color color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

// Takes the farther side on each axis. For a box from -1 to 3 with the eye at 0, that axis counts
// 3.
float Farthest(const Bounds& bounds, Vec3 eye) {
    return Length(glm::max(glm::abs(bounds.min - eye), glm::abs(bounds.max - eye)));
}

// A triangle reaches no further than its furthest corner.
template <typename Vertex>
float Farthest(std::span<const Vertex> vertices, Vec3 eye) {
    // Compares squares, so that only one root is taken at the end.
    float most = 0;
    for (const Vertex& vertex : vertices) {
        const Vec3 away = vertex.position - eye;
        most = std::max(most, glm::dot(away, away));
    }
    return std::sqrt(most);
}

// Where the fog and the fade before the far clip have not begun, the shader need not work them out.
bool BeforeTheFog(const ViewUniforms& view, float farthest) {
    // With the fog off its slope is zero, so the first product is zero and passes at any distance.
    return (farthest - view.fog.x) * view.fog.y <= 0 && (farthest - view.fog.z) * view.fog.w <= 0;
}

}  // namespace

ViewDrawer::ViewDrawer(TextureStore& textures) : textures(textures) {
    batch.remembers = true;
    // This also binds the buffer to the general uniform target, which the next line and `UseView`
    // rely on.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ViewUniforms), nullptr, GL_STREAM_DRAW);
    glFrontFace(GL_CW);  // the world is left-handed
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Pulls faces towards the eye, so that marks win over the surface they lie on. It takes effect
    // only while `DrawInWorld` enables it.
    glPolygonOffset(-1, -4);
    // Clearing ignores the viewport but keeps to the scissor box, so one view's clear can be
    // confined to its part of the target.
    glEnable(GL_SCISSOR_TEST);
}

void ViewDrawer::Draw(const ViewContents& view, glm::ivec2 viewportSize) {
    UseView(view);
    Clear(view);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    DrawSolids(view);

    // From here on things are tested against the solids' depths but do not hide each other.
    // `Clear` turns writing on again for the next view.
    glDepthMask(GL_FALSE);
    // Comes after the solids, so that the sky is shaded only where they left gaps.
    if (view.clear == CameraClear::Sky) DrawSky(view);
    glEnable(GL_BLEND);
    DrawInWorld(view, view.marks);
    // `DrawInWorld` turns culling off, and `DrawParts` expects it on.
    glEnable(GL_CULL_FACE);
    DrawParts(view, view.translucent, kPictured);
    for (const ViewContents::Outlined& outlined : view.outlined) DrawOutline(outlined, viewportSize);
    DrawInWorld(view, view.effects);
    DrawInWorld(view, view.panels);
}

void ViewDrawer::DrawPanelsOver(const ViewContents& view, const DrawList& panels, const GlFramebuffer& picture,
                                glm::ivec2 size) {
    // Other views may have been drawn since.
    UseView(view);
    picture.BindDepths();
    glEnable(GL_BLEND);
    DrawInWorld(view, panels, size);
}

void ViewDrawer::UseView(const ViewContents& view) {
    // Replaces the whole store, so draws still waiting on the device keep the values they were
    // given.
    glBufferData(GL_UNIFORM_BUFFER, sizeof view.uniforms, &view.uniforms, GL_STREAM_DRAW);
    if (view.shelter) textures.Bind(*view.shelter, TextureUnit::Shelter);
}

void ViewDrawer::Clear(const ViewContents& view) {
    const Vec4 background = PremultipliedVector(view.background);
    glClearColor(background.r, background.g, background.b, background.a);
    // The mask holds for clearing too. Left off by the previous view, it would keep that view's
    // depths.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (view.clear == CameraClear::Color ? GL_COLOR_BUFFER_BIT : 0));
}

// Nearer things go first, so that what they hide is never shaded.
void ViewDrawer::DrawSolids(const ViewContents& view) {
    glEnable(GL_CULL_FACE);
    // Most plain parts have no pattern, and need not pay for looking one up.
    plainInOrder.assign(view.plain.begin(), view.plain.end());
    // Stable, so each half keeps its order, and `DrawParts` can join the parts into long runs.
    std::ranges::stable_partition(plainInOrder, [](const ViewContents::PartItem& item) { return !IsPatterned(item); });
    DrawParts(view, plainInOrder, 0);
    for (const ViewContents::Instances& instances : view.instances) DrawInstances(view, instances);
    DrawParts(view, view.pictured, kPictured | kCutOut);
    for (const ViewContents::ChunkItem& item : view.chunks) {
        // Merges the chunk again first if its members have changed, so a change is paid for in the
        // draw that follows it.
        const GradedGeometry& merged = item.chunk->Geometry();
        UseModelShader(view, &item.chunk->bounds, merged.patterned ? kPatterned : 0u,
                       Farthest(item.chunk->bounds, view.uniforms.eye));
        // The indices run from coarse to fine, so a coarser grade is just a shorter stretch from
        // the same start.
        Submit(merged.geometry, 0, merged.indexCounts[item.detail]);
    }
}

void ViewDrawer::DrawInstances(const ViewContents& view, const ViewContents::Instances& instances) {
    const std::vector<MeshPart>& parts = instances.mesh->Geometry(instances.coarseness).parts;
    if (parts.empty()) return;
    // Built once for each mesh and coarseness, then kept until `DropUnusedMeshes` finds the mesh
    // unused.
    std::optional<GradedGeometry>& made = instancedMeshes[instances.mesh][instances.coarseness];
    const bool isNew = !made;
    GradedGeometry& shared = made ? *made : made.emplace();
    if (isNew) {
        batch.Clear();
        for (const MeshPart& part : parts) {
            batch.AddUnchanged(part);
            // Each part raises the count of its own grade and all finer ones. With four grades,
            // parts of detail 0, 0 and 2 with 30, 60 and 90 indices give counts of 90, 90, 180 and
            // 180.
            std::fill(shared.indexCounts.begin() + part.detail, shared.indexCounts.end(), batch.indices.size());
        }
        shared.geometry.Upload(batch, GL_STATIC_DRAW);
        shared.patterned = batch.patterned;
    }
    std::vector<Mat4> matrices;
    // The first part's matrix stands for the whole model, which holds because `CanInstance` turns
    // away meshes with bones.
    for (const Model* model : instances.models) matrices.push_back(model->PartMatrix(parts.front()));
    shared.geometry.UploadInstances(matrices);
    UseModelShader(view, nullptr, kInstanced | (shared.patterned ? kPatterned : 0u));
    Submit(shared.geometry, 0, shared.indexCounts[instances.detail], static_cast<int>(matrices.size()));
}

// One draw call for each run of parts that share a picture, or have none, and have a pattern or not. Faces are culled.
void ViewDrawer::DrawParts(const ViewContents& view, Parts parts, unsigned pictureFeatures) {
    // The inner loop does the advancing. The first part always matches itself, so each round takes
    // at least one.
    for (auto next = parts.begin(); next != parts.end();) {
        Texture* picture = PictureOf(*next);
        const bool patterned = IsPatterned(*next);
        batch.Clear();
        // The device culls them too, but only once it has worked out their corners. They still count as drawn.
        if (view.inPerspective) batch.LeaveOutFacesTurnedFrom(Vec3(view.uniforms.eye));
        for (; next != parts.end() && PictureOf(*next) == picture && IsPatterned(*next) == patterned; ++next) {
            batch.Add(*next->model, *next->part);
        }
        statistics.triangles += static_cast<int>(batch.facesLeftOut);
        batchGeometry.Upload(batch, GL_STREAM_DRAW);
        if (picture) textures.BindForModel(*picture);
        UseModelShader(view, nullptr, (picture ? pictureFeatures : 0u) | (batch.patterned ? kPatterned : 0u),
                       Farthest(std::span<const MeshVertex>(batch.vertices), view.uniforms.eye));
        Submit(batchGeometry, 0, batch.indices.size());
    }
}

// Without bounds, the lamps nearest to the eye are taken.
void ViewDrawer::UseModelShader(const ViewContents& view, const Bounds* bounds, unsigned features, float farthest) {
    std::array<Vec4, 3 * kLampsPerDraw> packed;
    int count = 0;
    for (const Lamp& lamp : view.lamps) {
        // A lamp that does not reach the box would waste one of the few places. The list is sorted
        // by distance from the eye, so the nearest lamps that do reach it are taken.
        if (bounds && Distance(bounds->ClosestPoint(lamp.position), lamp.position) >= lamp.range) continue;
        // Three vectors for each lamp, the first with the inverse square of the range: a range of
        // 10 gives 0.01.
        packed[3 * count] = Vec4(lamp.position, 1 / (lamp.range * lamp.range));
        packed[3 * count + 1] = Vec4(lamp.color, 0);
        packed[3 * count + 2] = lamp.cone;
        if (++count == kLampsPerDraw) break;
    }
    // Each feature picks a shader that does that work, so a draw without lamps, shelter, night or
    // fog does not pay for them.
    features |= (count > 0 ? kLamps : 0u) | (view.shelter ? kSheltered : 0u) | (view.uniforms.eye.w > 0 ? kNight : 0u) |
                (BeforeTheFog(view.uniforms, farthest) ? kUnfogged : 0u);
    const GlProgram& program = shaders.Use(Shader::Model, features);
    if (count == 0) return;
    program.Set("lampCount", count);
    program.Set("lamps", std::span(packed).first(3 * count));
}

void ViewDrawer::DrawSky(const ViewContents& view) {
    textures.BindClouds();
    shaders.Use(Shader::Sky, view.uniforms.zenith.w > 0 ? kNight : 0u);
    Cover();
    if (view.skyline.empty()) return;
    batch.Clear();
    for (const ViewContents::PartItem& item : view.skyline) batch.Add(*item.model, *item.part);
    batchGeometry.Upload(batch, GL_STREAM_DRAW);
    shaders.Use(Shader::Model, kDistant);
    // `Cover` has turned culling off. The skyline writes no depth, so its parts cover each other
    // in list order, while solids still hide them.
    glEnable(GL_CULL_FACE);
    Submit(batchGeometry, 0, batch.indices.size());
}

// The stencil takes the model's own silhouette, and the line is what pushed copies of it cover beyond that.
void ViewDrawer::DrawOutline(const ViewContents::Outlined& outlined, glm::ivec2 viewportSize) {
    batch.Clear();
    for (const Model* model : outlined.models) {
        for (const MeshPart& part : model->GetMesh()->Geometry().parts) batch.Add(*model, part);
    }
    batchGeometry.Upload(batch, GL_STREAM_DRAW);
    const GlProgram& program = shaders.Use(Shader::Outline);
    // Cleared for each outline, or the silhouette of one would cut a hole in the next.
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    // A pixel passes only until it is marked. The second pass thus stays off the silhouette and
    // paints each pixel once, though the pushed copies overlap, which matters for a colour that is
    // partly transparent.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    // The silhouette is marked even where something stands before it, so that no line appears
    // inside the model's shape.
    glDisable(GL_DEPTH_TEST);
    program.Set("reach", Vec4(0));
    // Nothing at zero alpha, blended, leaves the picture unchanged, so this pass writes only the
    // stencil.
    program.Set("paint", Vec4(0));
    Submit(batchGeometry, 0, batch.indices.size());

    Switch(GL_DEPTH_TEST, !outlined.outline->throughWalls);
    // The width is in 720ths of the picture's height, which spans 2 in clip space. A width of 3.6
    // gives a reach of 0.01.
    const float reach = 2 * outlined.outline->CurrentWidth() / 720;
    // The sideways reach shrinks with the picture's shape, to 0.5625 of the upright one at 1280 by
    // 720, so that the line is equally thick all round.
    program.Set("reach",
                Vec4(reach * static_cast<float>(viewportSize.y) / static_cast<float>(viewportSize.x), reach, 0, 0));
    program.Set("paint", PremultipliedVector(outlined.outline->color));
    Submit(batchGeometry, 0, batch.indices.size(), kOutlineDirections);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
}

void ViewDrawer::DrawInWorld(const ViewContents& view, const DrawList& list, std::optional<glm::ivec2> enlargedSize) {
    if (list.Empty()) return;
    const ViewUniforms& light = view.uniforms;
    // One light for the whole list: the level ambient light, and half of both suns whatever way a
    // face is turned.
    const Vec3 daylight(light.ambientEquator * 1.15f + (light.sunColor[0] + light.sunColor[1]) * 0.5f);
    const unsigned unfogged =
        BeforeTheFog(light, Farthest(std::span<const DrawVertex>(list.Vertices()), light.eye)) ? kUnfogged : 0u;
    listGeometry.Upload(list);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    for (const DrawList::Batch& run : list.Batches()) {
        if (run.texture) textures.Bind(*run.texture, TextureUnit::Picture);
        // Over an enlarged picture the device's depth test is off, and the shader compares with
        // the picture's depths instead. What is drawn on top skips both.
        const bool occluded = enlargedSize && !run.style.onTop;
        const GlProgram& program = shaders.Use(
            Shader::Flat, kInWorld | unfogged | (run.texture ? kPictured : 0u) | (occluded ? kOccluded : 0u));
        program.Set("lighting", run.style.lit ? Vec4(glm::min(daylight, 1.0f), 1) : Vec4(1));
        if (occluded) program.Set("pixelSize", Vec4(1.0f / Vec2(*enlargedSize), 0, 0));
        Switch(GL_DEPTH_TEST, !enlargedSize && !run.style.onTop);
        Submit(listGeometry, run.firstIndex, run.indexCount);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_DEPTH_TEST);
}

void ViewDrawer::DrawOverlay(const DrawList& list, glm::ivec2 size) {
    if (list.Empty()) return;
    listGeometry.Upload(list);
    glDisable(GL_CULL_FACE);
    // Left off at the end, as `Draw` enables the depth test for itself.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    for (const DrawList::Batch& run : list.Batches()) {
        if (run.texture) textures.Bind(*run.texture, TextureUnit::Picture);
        shaders.Use(Shader::Flat, run.texture ? kPictured : 0u).Set("pixelSize", Vec4(1.0f / Vec2(size), 0, 0));
        Submit(listGeometry, run.firstIndex, run.indexCount);
    }
}

void ViewDrawer::Finish(const GlTexture& picture, bool smooth, const PostEffects* effects) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    picture.Bind(TextureUnit::Picture);
    const GlProgram& program = shaders.Use(Shader::Finish, (smooth ? kSmoothed : 0u) | (effects ? kGraded : 0u));
    // The size of a pixel in the picture being read, not in the target.
    program.Set("pixelSize", Vec4(1.0f / Vec2(picture.Size()), 0, 0));
    if (effects) {
        program.Set("grade", Vec4(effects->vignette, effects->saturation, effects->contrast, 0));
        program.Set("colorFilter", effects->filter.ToVec4());
    }
    Cover();
}

void ViewDrawer::DropUnusedMeshes() {
    // A count of one means that only this map still holds the mesh, so no model can ask for it
    // again.
    std::erase_if(instancedMeshes, [](const auto& entry) { return entry.first.use_count() == 1; });
    batch.ForgetUnused();
}

// Empty draws are neither made nor counted. 300 indices in 8 copies count as one call and 800
// triangles.
void ViewDrawer::Submit(const GlGeometry& geometry, uint32_t firstIndex, size_t indexCount, int copies) {
    if (indexCount == 0) return;
    geometry.Draw(firstIndex, static_cast<uint32_t>(indexCount), copies);
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(indexCount / 3) * copies;
}

void ViewDrawer::Cover() {
    glDisable(GL_CULL_FACE);
    // The three corners come from the shader alone, but the device still wants a vertex array
    // bound to draw.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++statistics.drawCalls;
}

}  // namespace pundo
