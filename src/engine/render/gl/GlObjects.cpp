/*
 * Wraps OpenGL programs, textures, framebuffers and vertex buffers. Geometry is filled first,
 * which also records its vertex layout, and is drawn afterwards from that layout; instance
 * matrices go into a buffer of their own in the same layout. Textures upload pixels and keep their
 * mipmaps in step, and surfaces are bound for drawing or read back into bitmaps. The calls work
 * through OpenGL's current bindings and leave them changed, so the order of binding and use
 * matters throughout.
 */
#include "engine/render/gl/GlObjects.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace pundo {

namespace {

// Follows the mesh attributes at 0 to 4; an instance matrix takes 5 to 8.
constexpr GLuint kFirstInstanceAttribute = 5;

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // This only marks the shader: OpenGL keeps it as long as it is attached to the program. The
    // log is read before this, so that the error can quote it.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

// Into the buffer bound to the target. It is made anew only when the data outgrows it, as the driver clears the memory
// of each new one; the buffers of the moving models, the panels and the overlay are filled many times in every frame.
void Store(GLenum target, std::span<const std::byte> data, GLenum usage, size_t& room) {
    if (data.size() > room || usage == GL_STATIC_DRAW) {
        // Doubling keeps a slowly growing buffer from being made anew each time. With room for 100
        // bytes, 120 bytes make it 200 and are copied in below, while 250 make it exactly 250 and
        // go in with the allocation. Static data always gets a buffer of its exact size.
        room = usage == GL_STATIC_DRAW ? data.size() : std::max(data.size(), room * 2);
        glBufferData(target, static_cast<GLsizeiptr>(room), room == data.size() ? data.data() : nullptr, usage);
        if (room == data.size()) return;
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(data.size()), data.data());
}

// The offset is in bytes into whatever buffer is bound to GL_ARRAY_BUFFER at this moment, and the
// layout remembers that buffer. With `normalised`, whole numbers reach the shader as fractions, so
// an unsigned byte of 255 arrives as 1.
void Attribute(GLuint location, GLint parts, GLenum type, bool normalised, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, parts, type, normalised, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : name(glCreateProgram()) {
    AttachShader(name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = "";
        glGetProgramInfoLog(name, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("A shader does not link: ") + log);
    }
    // Uniforms are written to the program in use, so this must come before Set, here and for
    // callers. The program keeps the texture units from then on.
    Use();
    Set("picture", static_cast<int>(TextureUnit::Picture));
    Set("patterns", static_cast<int>(TextureUnit::Patterns));
    Set("depths", static_cast<int>(TextureUnit::Depths));
    Set("shelter", static_cast<int>(TextureUnit::Shelter));
}

void GlProgram::Set(const char* uniform, int value) const {
    // A name that the linked program does not have gives location -1, which OpenGL ignores without
    // an error.
    glUniform1i(glGetUniformLocation(name, uniform), value);
}

void GlProgram::Set(const char* uniform, std::span<const Vec4> values) const {
    // There must be at least one value, since the address is taken from the first.
    glUniform4fv(glGetUniformLocation(name, uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0].x);
}

GlTexture::GlTexture(glm::ivec2 size, const Rgba8* pixels, Texture::Options options)
    : size(size), mipmaps(options.mipmaps) {
    Bind(TextureUnit::Picture);
    // With null pixels the texture gets its storage but no defined content.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // The mipmap filter needs the whole chain of levels; without it the texture would count as
    // incomplete.
    RefreshMipmaps();
}

void GlTexture::Bind(TextureUnit unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
    glBindTexture(GL_TEXTURE_2D, name);
    // A sampler object left on the unit would override the texture's own filter and wrap settings.
    glBindSampler(static_cast<GLuint>(unit), 0);
}

// Rows run from `rows.x` up to but not including `rows.y`, so 10 and 14 send four rows. The bitmap
// must be as wide as the texture, because the rows are read one straight after another.
void GlTexture::UploadRows(const Bitmap& bitmap, glm::ivec2 rows) const {
    if (rows.x == rows.y) return;
    Bind(TextureUnit::Picture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, size.x, rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                    &bitmap.At(0, rows.x));
    RefreshMipmaps();
}

void GlTexture::RefreshMipmaps() const {
    if (!mipmaps) return;
    Bind(TextureUnit::Picture);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // A scissor box left from another surface could otherwise cut off both drawing and clearing
    // here.
    glScissor(0, 0, size.x, size.y);
}

Bitmap Surface::Read() const {
    Bitmap bitmap;
    Read(bitmap);
    return bitmap;
}

// What the bitmap held is overwritten, not cleared first.
void Surface::Read(Bitmap& into) const {
    Bind();
    into.size = size;
    // A bitmap that is reused at the same size needs no new memory.
    into.pixels.resize(static_cast<size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, into.pixels.data());
}

// Sixteen pixels at a time: clearing the alpha on the device would cost the rasteriser a pass over the picture.
void Surface::ReadOpaque(Bitmap& into) const {
    Read(into);
    static_assert(sizeof(Rgba8) == 4 && std::endian::native == std::endian::little);
    using Pixels = uint32_t __attribute__((vector_size(16)));
    // Alpha is the last of the four bytes, hence the highest on a little-endian machine, which the
    // assertion above ensures.
    constexpr uint32_t kAlpha = 0xFF000000;
    constexpr Pixels kAlphas = {kAlpha, kAlpha, kAlpha, kAlpha};
    auto* bytes = reinterpret_cast<unsigned char*>(into.pixels.data());
    const size_t count = into.pixels.size() * sizeof(Rgba8);
    size_t at = 0;
    // Each round takes 64 bytes, and memcpy spares the pixels from having to be aligned for
    // vectors. Of 70 pixels, 64 are done here and the last six in the loop below.
    for (; at + 4 * sizeof(Pixels) <= count; at += 4 * sizeof(Pixels)) {
        Pixels a, b, c, d;
        std::memcpy(&a, bytes + at, sizeof a);
        std::memcpy(&b, bytes + at + sizeof a, sizeof b);
        std::memcpy(&c, bytes + at + 2 * sizeof a, sizeof c);
        std::memcpy(&d, bytes + at + 3 * sizeof a, sizeof d);
        a |= kAlphas, b |= kAlphas, c |= kAlphas, d |= kAlphas;
        std::memcpy(bytes + at, &a, sizeof a);
        std::memcpy(bytes + at + sizeof a, &b, sizeof b);
        std::memcpy(bytes + at + 2 * sizeof a, &c, sizeof c);
        std::memcpy(bytes + at + 3 * sizeof a, &d, sizeof d);
    }
    for (size_t pixel = at / sizeof(Rgba8); pixel < into.pixels.size(); ++pixel) into.pixels[pixel].a = 255;
}

GlFramebuffer::GlFramebuffer(const GlTexture& color) : size(color.Size()) {
    BindDepths();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, size.x, size.y);
    // Blending neighbouring depths would give a depth at which nothing stands.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    // Leaves the unit empty, as reading a texture while it is attached for drawing is undefined in
    // OpenGL.
    glBindTexture(GL_TEXTURE_2D, 0);
    GetSurface().Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    glClearColor(0, 0, 0, 0);
    // Wipes whatever the colour texture held; depth and stencil are not cleared here.
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlFramebuffer::BindDepths() const {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(TextureUnit::Depths));
    glBindTexture(GL_TEXTURE_2D, depth);
}

void GlGeometry::Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    // The layout must be bound first, because it is what records the index buffer. The vertex
    // buffer is bound last and stays bound for the Attribute calls that follow in Upload.
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Store(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), usage, indexRoom);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Store(GL_ARRAY_BUFFER, vertices, usage, vertexRoom);
}

void GlGeometry::Upload(const MeshBatch& batch, GLenum usage) {
    Fill(std::as_bytes(std::span(batch.vertices)), batch.indices, usage);
    Attribute(0, 3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, position));
    // Signed bytes, so the parts of a normal span -1 to 1.
    Attribute(1, 4, GL_BYTE, true, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(MeshVertex), offsetof(MeshVertex, color));
    Attribute(3, 2, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    Attribute(4, 4, GL_UNSIGNED_BYTE, true, sizeof(MeshVertex), offsetof(MeshVertex, pattern));
}

void GlGeometry::Upload(const DrawList& list) {
    // List vertices have a format of their own: location 1 holds the uv here, but the normal in a
    // mesh.
    Fill(std::as_bytes(std::span(list.Vertices())), list.Indices(), GL_STREAM_DRAW);
    Attribute(0, 3, GL_FLOAT, false, sizeof(DrawVertex), offsetof(DrawVertex, position));
    Attribute(1, 2, GL_FLOAT, false, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(DrawVertex), offsetof(DrawVertex, color));
}

void GlGeometry::UploadInstances(std::span<const Mat4> matrices) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    Store(GL_ARRAY_BUFFER, std::as_bytes(matrices), GL_STREAM_DRAW, instanceRoom);
    for (GLuint column = 0; column < 4; ++column) {
        // An attribute holds at most four floats, so the matrix goes in by columns: column 2 is at
        // location 7, 32 bytes in.
        Attribute(kFirstInstanceAttribute + column, 4, GL_FLOAT, false, sizeof(Mat4), column * sizeof(Vec4));
        // Moves on once per copy rather than once per vertex, so all vertices of a copy share its
        // matrix.
        glVertexAttribDivisor(kFirstInstanceAttribute + column, 1);
    }
}

void GlGeometry::Draw(uint32_t firstIndex, uint32_t indexCount, int copies) const {
    glBindVertexArray(layout);
    // OpenGL wants the start in bytes: index 6 begins at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), copies);
}

}  // namespace pundo
