#include "host/render/device.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <span>

#include "host/text/log.h"

namespace host {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 place;
out vec4 tint;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    place = vec2(uv.x, 1.0 - uv.y);
    float alpha = clamp(color.a, 0.0, 1.0);
    tint = vec4(color.rgb * alpha, alpha);
})";

// Colours are premultiplied by alpha, so that filtering leaves no dark fringes.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 place;
in vec4 tint;
out vec4 result;
void main() {
    vec4 color = texture(image, place) * tint;
    result = min(color, vec4(color.a));
})";

Device* current = nullptr;

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, vertexShader), std::pair(GL_FRAGMENT_SHADER, fragmentShader)}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE ? program : 0;
}

void DescribeVertices() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GLuint index = 0;
    for (const auto& [count, offset] : {std::pair(3, offsetof(Vertex, position)), std::pair(2, offsetof(Vertex, uv)),
                                        std::pair(4, offsetof(Vertex, color))}) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index++, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }
}

/// In place. True when every pixel is opaque.
bool Premultiply(std::vector<std::uint8_t>& bytes) {
    bool isOpaque = true;
    for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        isOpaque = false;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel[3] + 127) / 255);
    }
    return isOpaque;
}

/// Whether a batch's tint lets nothing behind it show through.
bool IsTintOpaque(std::span<const Vertex> vertices) {
    return std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
}

void WithPixels(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect rect) {
    const auto edge = [](float value) { return RoundToInt(Clamp(value, -1e6f, 1e6f)); };
    set(edge(rect.x), edge(rect.y), edge(rect.XMax()) - edge(rect.x), edge(rect.YMax()) - edge(rect.y));
}

}  // namespace

Device::Device(const std::string& title, int width, int height) { Open(title, width, height, SDL_WINDOW_RESIZABLE); }

Device::Device() : isOffscreen_(true) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Open("", 16, 16, SDL_WINDOW_HIDDEN);
}

Device::~Device() { Close(); }

void Device::Open(const std::string& title, int width, int height, unsigned flags) {
    // Pictures are decoded, converted and uploaded through blocks of megabytes that live for a moment. The
    // allocator's own threshold rises to the largest block freed, after which such blocks stay in the heap
    // for good; a fixed one gives each back to the system as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    const auto require = [this](bool holds, const std::string& reason) {
        if (holds) return;
        Close();
        throw DeviceError("cannot open a window: " + reason);
    };
    // Without this, the display libraries that SDL tries in turn print their own complaints first.
    const auto isSet = [](const char* variable) { return std::getenv(variable) && *std::getenv(variable); };
    require(SDL_GetHint(SDL_HINT_VIDEODRIVER) || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"), "there is no display");
    const bool isX = !SDL_GetHint(SDL_HINT_VIDEODRIVER) && !isSet("WAYLAND_DISPLAY");
    if (isX) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    require(started,
            isX ? std::string("the display ") + std::getenv("DISPLAY") + " cannot be reached" : SDL_GetError());
    // SDL falls back on a driver that shows nothing, which is of use only to whoever asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    require(SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy"), "there is no display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    require(context_, SDL_GetError());

    const GLuint program = MakeProgram();
    require(program != 0, "OpenGL ES 3 is not supported");
    glUseProgram(program);
    matrixLocation_ = glGetUniformLocation(program, "viewProjection");
    DescribeVertices();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    current = this;
}

void Device::Close() {
    current = nullptr;
    if (context_ && lastFrame_) glDeleteSync(static_cast<GLsync>(std::exchange(lastFrame_, nullptr)));
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Device* Device::Get() {
    // Making a context is slow, so the one in memory serves every run and lasts as long as the process.
    static bool hasTried = false;
    if (current || std::exchange(hasTried, true)) return current;
    try {
        return new Device();
    } catch (const DeviceError& error) {
        Log::Warning(std::string("Screen captures will be black: ") + error.what());
        return nullptr;
    }
}

bool Device::IsStretched(int width, int height) const {
    return !isOffscreen_ && shownSize_.x > 0 && shownSize_.y > 0 && shownSize_ != glm::ivec2(width, height);
}

void Device::BindTarget(int width, int height) {
    const bool inMemory = isOffscreen_ || IsStretched(width, height);
    if (inMemory && framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(2, renderbuffers_.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, inMemory ? framebuffer_ : 0);
    if (!inMemory || targetSize_ == glm::ivec2(width, height)) return;
    targetSize_ = {width, height};
    const auto attach = [&](GLuint buffer, GLenum format, GLenum role) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, buffer);
    };
    attach(renderbuffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(renderbuffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Device::BindTexture(const Texture& texture) const {
    if (!texture.uploaded_) {
        auto* name = new GLuint();
        glGenTextures(1, name);
        texture.uploaded_ = std::shared_ptr<GLuint>(name, [](const GLuint* dead) {
            if (current) glDeleteTextures(1, dead);
            delete dead;
        });
    }
    glBindTexture(GL_TEXTURE_2D, *static_cast<GLuint*>(texture.uploaded_.get()));
    if (!std::exchange(texture.changed_, false)) return;

    // Pixels that can be made again are let go after the upload, so they are premultiplied where they lie
    // rather than in a copy of megabytes.
    texture.Pixels();
    Bitmap copy;
    Bitmap& pixels = texture.source_ ? texture.pixels_ : (copy = texture.pixels_);
    texture.isOpaque_ = Premultiply(pixels.bytes);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (texture.source_) texture.pixels_ = {};
}

void Device::ApplyState(const DrawList::Batch& batch) const {
    const DrawList::State& state = batch.state;
    WithPixels(glViewport, state.viewport);
    WithPixels(glScissor, state.viewport.Intersection(state.clip.value_or(state.viewport)));
    if (batch.clearsDepth) {
        const Color color = batch.clearColor.value_or(Color::Black());
        glClearColor(color.r, color.g, color.b, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | (batch.clearColor ? GL_COLOR_BUFFER_BIT : 0));
    }
    (state.depth == DrawList::Depth::Ignore ? glDisable : glEnable)(GL_DEPTH_TEST);
    glDepthMask(state.depth == DrawList::Depth::TestAndWrite);
    glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, &state.viewProjection[0][0]);
}

void Device::Draw(const DrawList& list, int width, int height) {
    AwaitLastFrame();
    BindTarget(width, height);
    glEnable(GL_SCISSOR_TEST);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.Vertices()) * GLsizeiptr{sizeof(Vertex)}, list.Vertices().data(),
                 GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        ApplyState(batch);
        const Texture& texture = batch.texture ? *batch.texture : white_;
        BindTexture(texture);
        // What covers wholly needs no blending, and a software renderer then need not read back what lies
        // behind: that is most of the cost of a full-screen background.
        const bool isOpaque =
            texture.isOpaque_ && IsTintOpaque(std::span(list.Vertices()).subspan(batch.firstVertex, batch.vertexCount));
        (isOpaque ? glDisable : glEnable)(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
    }
    if (IsStretched(width, height)) ShowStretched(width, height);
    lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

// The frame stays the one that is read back, so that captures keep the screen's own size.
void Device::ShowStretched(int width, int height) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, shownSize_.x, shownSize_.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
}

void Device::AwaitLastFrame() {
    if (!lastFrame_) return;
    // A software renderer does not wait for the display, so without this the game would run frames ahead
    // of its pixels, holding the memory of each frame queued and showing every tap late.
    constexpr GLuint64 patience = 1'000'000'000;
    const auto fence = static_cast<GLsync>(std::exchange(lastFrame_, nullptr));
    glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, patience);
    glDeleteSync(fence);
}

Bitmap Device::Read(Rect area) const {
    Bitmap upsideDown(RoundToInt(area.width), RoundToInt(area.height));
    glReadPixels(RoundToInt(area.x), RoundToInt(area.y), upsideDown.width, upsideDown.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 upsideDown.bytes.data());
    Bitmap bitmap(upsideDown.width, upsideDown.height);
    const std::size_t rowSize = bitmap.width * 4;
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(bitmap.bytes.data() + y * rowSize, upsideDown.bytes.data() + (bitmap.height - 1 - y) * rowSize,
                    rowSize);
    }
    return bitmap;
}

}  // namespace host
