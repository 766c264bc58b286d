#pragma once
// What the full-screen video state plays, chosen by the kind key of the
// video's specification ("name[kind]"): a Theora stream drawn as one
// textured quad fitted to the state's video area ("default", "theora"), the
// same at its own pixel size ("theora_s"), or a cutscene video
// ("video"). Positions and sizes are fractions of the screen.
#include <string>

#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

class HOMVideoState;
class TheoraStream;

namespace gameflow {
class CutsceneVideo;
}

class HOMVideoWrapper {
public:
    explicit HOMVideoWrapper(HOMVideoState* state) : state(state) {}
    virtual ~HOMVideoWrapper() = default;
    HOMVideoWrapper(const HOMVideoWrapper&) = delete;
    HOMVideoWrapper& operator=(const HOMVideoWrapper&) = delete;

    virtual bool Load(const std::string& name) = 0;
    virtual void Close() = 0;
    virtual void Tick(float dt) = 0;
    virtual void Render(const math::Vec2& offset, float zoom) = 0;
    virtual bool IsFinished() = 0;
    // Seconds played; the length and the share played come out.
    virtual float GetTime(float& duration, float& progress) = 0;

    HOMVideoState* state;
    math::Vec2 position{0.0f, 0.0f};
    math::Vec2 size{1.0f, 1.0f};
    bool skipRequested = false;
};

class HOMTheoraVideoWrapper : public HOMVideoWrapper {
public:
    HOMTheoraVideoWrapper(HOMVideoState* state, bool nativeSize);
    ~HOMTheoraVideoWrapper() override;

    bool Load(const std::string& name) override;
    void Close() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    bool IsFinished() override;
    float GetTime(float& duration, float& progress) override;

    TheoraStream* stream = nullptr;
    math::Vec2 uv0{0.0f, 0.0f};
    math::Vec2 uv1{1.0f, 1.0f};
    bool nativeSize = false;

private:
    // Keeps the stream's aspect inside the video area: a wider area is
    // narrowed and centred, a narrower one crops the picture's sides.
    void FitToArea();
};

class HOMCutsceneVideoWrapper : public HOMVideoWrapper {
public:
    using HOMVideoWrapper::HOMVideoWrapper;
    ~HOMCutsceneVideoWrapper() override { Close(); }

    bool Load(const std::string& name) override;
    void Close() override { video = nullptr; }
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    bool IsFinished() override;
    float GetTime(float& duration, float& progress) override;

    gameflow::CutsceneVideo* video = nullptr; // the cache's
    float time = 0.0f;
};

class HOMVideoWrapperFactory : public num::MetaFactory1<HOMVideoWrapper, HOMVideoState*> {
public:
    // "default", "theora", "theora_s" and "video", registered at first use.
    static HOMVideoWrapperFactory& Get();
};
