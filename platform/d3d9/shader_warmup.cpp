#include "platform/d3d9/shader_warmup.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/d3d9/fixed_pipeline.h"
#include "platform/d3d9/gl_format.h"
#include "platform/d3d9/report.h"
#include "platform/d3d9/slot_fill.h"
#include "platform/win32/sdl_video.h"

namespace d3d9::detail {

namespace {

// The worker yields the processor to the game's threads: it only works
// ahead of them.
constexpr int kWorkerNiceness = 10;

// Where a combination draws: the worker window's own buffers, which are of
// the game window's form, or a texture of a render target's form, with or
// without the depth-stencil buffer.
enum Target : uint8_t { kWindow, kColour32, kColour32Depth, kColour16, kColour16Depth, kTargets };
enum Blend : uint8_t { kOver, kOpaque, kAdd };

struct Combination {
    Target target;
    Blend blend;
    bool alphaTest;
    bool clamp;  // texture coordinates clamped to the edge, else repeated
};

// The likelier first, so that a room entered early finds its code built:
// repeated coordinates before clamped ones, blending over before opaque
// drawing before adding, with and without the alpha test, on every target.
std::vector<Combination> List()
{
    std::vector<Combination> list;
    for (const bool clamp : {false, true})
        for (const Blend blend : {kOver, kOpaque, kAdd})
            for (const bool alphaTest : {true, false})
                for (uint8_t target = kWindow; target < kTargets; ++target)
                    list.push_back({static_cast<Target>(target), blend, alphaTest, clamp});
    return list;
}

// The kind of the textures the combinations read: 32-bit pixels, sides
// powers of two, no smaller levels.
SlotKind UsualKind()
{
    const GlFormat gl = GetGlFormat(Format::A8R8G8B8, false);
    SlotKind kind;
    kind.internalFormat = gl.internalFormat;
    kind.format = gl.format;
    kind.type = gl.type;
    std::copy(std::begin(gl.swizzle), std::end(gl.swizzle), kind.swizzle);
    kind.potWidth = kind.potHeight = true;
    return kind;
}

constexpr GLsizei kSide = 4;

// The GL objects the worker draws with, in its own context.
class Rig {
public:
    Rig()
    {
        const float vertices[] = {
            // x, y, z, rhw, r, g, b, a, u, v
            0, 0, 0.5f, 1, 1, 1, 1, 1, 0, 0,  //
            kSide, 0, 0.5f, 1, 1, 1, 1, 1, 1, 0,  //
            0, kSide, 0.5f, 1, 1, 1, 1, 1, 0, 1,
        };
        glGenVertexArrays(1, &vertexArray_);
        glBindVertexArray(vertexArray_);
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
        const GLsizei stride = 10 * sizeof(float);
        const auto at = [](int floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); };
        glEnableVertexAttribArray(FixedPipeline::kPosition);
        glVertexAttribPointer(FixedPipeline::kPosition, 4, GL_FLOAT, GL_FALSE, stride, at(0));
        glEnableVertexAttribArray(FixedPipeline::kColour);
        glVertexAttribPointer(FixedPipeline::kColour, 4, GL_FLOAT, GL_FALSE, stride, at(4));
        glEnableVertexAttribArray(FixedPipeline::kUv0);
        glVertexAttribPointer(FixedPipeline::kUv0, 2, GL_FLOAT, GL_FALSE, stride, at(8));
        glVertexAttrib2f(FixedPipeline::kUv1, 0.0f, 0.0f);
        glVertexAttribI4ui(FixedPipeline::kSlot, 0, 0, 0, 0);
        glGenSamplers(1, &sampler_);
        glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kSide, kSide);
        glGenTextures(2, colours_);
        glGenFramebuffers(kTargets, framebuffers_);
        for (uint8_t t = kColour32; t < kTargets; ++t) {
            const bool wide = t == kColour32 || t == kColour32Depth;
            const GlFormat gl = GetGlFormat(wide ? Format::A8R8G8B8 : Format::R5G6B5, false);
            const GLuint colour = colours_[wide ? 0 : 1];
            glActiveTexture(FixedPipeline::kUploadUnit);
            glBindTexture(GL_TEXTURE_2D, colour);
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl.internalFormat), kSide, kSide, 0, gl.format, gl.type,
                         nullptr);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers_[t]);
            glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
            if (t == kColour32Depth || t == kColour16Depth)
                glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
        }
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_CULL_FACE);
        glBlendEquation(GL_FUNC_ADD);
        glViewport(0, 0, kSide, kSide);
    }

    ~Rig()
    {
        glDeleteFramebuffers(kTargets, framebuffers_);
        glDeleteTextures(2, colours_);
        glDeleteRenderbuffers(1, &depth_);
        glDeleteSamplers(1, &sampler_);
        glDeleteBuffers(1, &buffer_);
        glDeleteVertexArrays(1, &vertexArray_);
    }

    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // Draws one triangle with every slot of the program filled with a
    // texture of the usual kind.
    void Draw(FixedPipeline& pipeline, const Combination& c)
    {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, c.target == kWindow ? 0 : framebuffers_[c.target]);
        if (c.blend == kOpaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, c.blend == kOver ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
        }
        const GLint wrap = c.clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, wrap);
        const uint32_t slots = pipeline.ProgramSlots(pipeline.MaxSlots());
        const GLuint fill = pipeline.Fill().For(UsualKind());
        for (uint32_t slot = 0; slot < slots; ++slot) {
            const GLuint unit = FixedPipeline::SlotUnit(slot);
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, fill);
            glBindSampler(unit, sampler_);
        }
        PipelineSetup setup = FixedPipeline::Usual();
        setup.viewport[2] = setup.viewport[3] = static_cast<float>(kSide);
        setup.alphaTest = c.alphaTest;
        setup.textureSlots = slots;
        if (!pipeline.Apply(setup))
            return;
        glBindVertexArray(vertexArray_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glFlush();
    }

private:
    GLuint vertexArray_ = 0, buffer_ = 0, sampler_ = 0, depth_ = 0;
    GLuint colours_[2] = {};
    GLuint framebuffers_[kTargets] = {};
};

} // namespace

size_t ShaderWarmup::Combinations() { return List().size(); }

std::unique_ptr<ShaderWarmup> ShaderWarmup::Start()
{
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        Report(Severity::Warning, "no window for the shader warm-up: " + platform::VideoError());
        return nullptr;
    }
    std::unique_ptr<ShaderWarmup> warmup(new ShaderWarmup(window));
    warmup->worker_ = std::thread([w = warmup.get()] { w->Run(); });
    return warmup;
}

ShaderWarmup::~ShaderWarmup()
{
    Stop();
    if (worker_.joinable())
        worker_.join();
    SDL_DestroyWindow(window_);
}

void ShaderWarmup::WaitUntilEnded()
{
    std::unique_lock<std::mutex> hold(lock_);
    endedSignal_.wait(hold, [this] { return ended_; });
}

void ShaderWarmup::End()
{
    std::lock_guard<std::mutex> hold(lock_);
    ended_ = true;
    endedSignal_.notify_all();
}

void ShaderWarmup::Run()
{
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNiceness);
    // Made here, it is current on this thread alone, from its making to its end.
    SDL_GLContext context = SDL_GL_CreateContext(window_);
    if (!context) {
        Report(Severity::Warning, "no context for the shader warm-up: " + platform::VideoError());
        End();
        return;
    }
    // Full slots index an array of samplers, which takes GL 4.00.
    std::unique_ptr<FixedPipeline> pipeline = epoxy_gl_version() >= 40 ? FixedPipeline::Create(true) : nullptr;
    if (pipeline) {
        Rig rig;
        const std::vector<Combination> list = List();
        // The driver gives a program without a discard other code for the
        // first combination drawn with it than for any later one. So each
        // such combination is drawn by a program of its own, first, and by
        // the shared program, after one (the least likely) has gone first.
        rig.Draw(*pipeline, list.back());
        for (const Combination& c : list) {
            if (stop_.load())
                break;
            if (!c.alphaTest)
                if (std::unique_ptr<FixedPipeline> own = FixedPipeline::Create(true))
                    rig.Draw(*own, c);
            rig.Draw(*pipeline, c);
            drawn_.fetch_add(1);
        }
        if (const GLenum error = glGetError(); error != GL_NO_ERROR)
            Report(Severity::Warning, "the shader warm-up met GL error " + std::to_string(error));
    }
    pipeline.reset();
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context);
    End();
}

} // namespace d3d9::detail
