#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/model/MeshBatch.h"

// Owners of OpenGL objects. Only the renderer's own sources include this.
namespace pundo {

class GlName {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlName(Generate generate, Delete destroy) : destroy(destroy) { generate(1, &name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { destroy(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
    Delete destroy;
};

class GlProgram {
public:
    // Throws with the compiler's words when a shader is wrong.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, Vec4 value) const { Set(uniform, std::span(&value, 1)); }
    void Set(const char* uniform, std::span<const Vec4> values) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint name;
};

// The texture units, which every program's samplers are tied to by name.
enum class TextureUnit { Picture, Patterns, Shelter, Depths };

class GlTexture {
public:
    // `pixels` may be null.
    GlTexture(glm::ivec2 size, const Rgba8* pixels, Texture::Options options);

    void Bind(TextureUnit unit) const;
    void UploadRows(const Bitmap& bitmap, glm::ivec2 rows) const;
    void RefreshMipmaps() const;
    GLuint Name() const { return name; }
    glm::ivec2 Size() const { return size; }

private:
    GlName name{glGenTextures, glDeleteTextures};
    glm::ivec2 size;
    bool mipmaps;
};

// Somewhere to draw: the window, or a texture with its depth and stencil.
struct Surface {
    void Bind() const;
    Bitmap Read() const;
    void Read(Bitmap& into) const;
    // Reads it with every pixel's alpha set to 1, which the rasteriser does for all the picture at once.
    void ReadOpaque(Bitmap& into) const;

    GLuint framebuffer = 0;
    glm::ivec2 size{1};
};

class GlFramebuffer {
public:
    explicit GlFramebuffer(const GlTexture& color);

    Surface GetSurface() const { return {name, size}; }
    void BindDepths() const;

private:
    GlName name{glGenFramebuffers, glDeleteFramebuffers};
    GlName depth{glGenTextures, glDeleteTextures};
    glm::ivec2 size;
};

// A texture that is drawn into.
struct RenderTarget {
    explicit RenderTarget(glm::ivec2 size) : texture(size, nullptr, {}), framebuffer(texture) {}

    GlTexture texture;
    GlFramebuffer framebuffer;
};

// Vertices and indices on the device.
class GlGeometry {
public:
    void Upload(const MeshBatch& batch, GLenum usage);
    void Upload(const DrawList& list);
    // One matrix for each copy that `Draw` is then asked for.
    void UploadInstances(std::span<const Mat4> matrices);
    void Draw(uint32_t firstIndex, uint32_t indexCount, int copies = 1) const;

private:
    void Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);

    GlName layout{glGenVertexArrays, glDeleteVertexArrays};
    GlName vertexBuffer{glGenBuffers, glDeleteBuffers};
    GlName indexBuffer{glGenBuffers, glDeleteBuffers};
    GlName instanceBuffer{glGenBuffers, glDeleteBuffers};
    // The bytes that each buffer has room for.
    size_t vertexRoom = 0;
    size_t indexRoom = 0;
    size_t instanceRoom = 0;
};

// Geometry that stays on the device, coarsest shapes first, so that less detail is simply fewer indices.
struct GradedGeometry {
    GlGeometry geometry;
    std::array<uint32_t, kDetailGrades> indexCounts{};  // up to and including each grade
    bool patterned = false;
};

}  // namespace pundo
