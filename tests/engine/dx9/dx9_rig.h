#pragma once
// A Dx9Graphics on a hidden offscreen window for the renderer's tests: a
// host with a fixed desktop and design size, images that are plain device
// textures, and read-back of the back buffer or any render target.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_host.h"
#include "platform/d3d9/resource.h"
#include "tests/support/offscreen_device.h"

namespace d3d9 {
class Surface;
class Texture;
} // namespace d3d9

namespace dx9test {

class TestHost : public Dx9Host {
public:
    uint32_t DesktopWidth() const override { return desktopWidth; }
    uint32_t DesktopHeight() const override { return desktopHeight; }
    uint32_t RequestedWidth() const override { return requestedWidth; }
    uint32_t RequestedHeight() const override { return requestedHeight; }
    bool StartedInPortrait() const override { return startedInPortrait; }
    bool NowInPortrait() const override { return nowInPortrait; }
    void AddVersionTag(int32_t tag) override { lastVersionTag = tag; }
    int32_t FixedWidth() const override { return fixedWidth; }
    int32_t FixedHeight() const override { return fixedHeight; }
    void FitPicture() override { ++pictureFits; }
    void DestroyWindow() override { ++windowDestructions; }

    uint32_t desktopWidth = 1920, desktopHeight = 1080;
    uint32_t requestedWidth = 64, requestedHeight = 64;
    bool startedInPortrait = false, nowInPortrait = false;
    int32_t fixedWidth = 0, fixedHeight = 0;
    int32_t lastVersionTag = 0;
    int pictureFits = 0;
    int windowDestructions = 0;
};

// Installs a TestHost for its lifetime.
class ScopedHost {
public:
    ScopedHost() { Dx9Host::Install(&host); }
    ~ScopedHost() { Dx9Host::Install(nullptr); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;
    TestHost host;
};

class Rig {
public:
    struct Options {
        uint32_t width = 64, height = 64;    // the back buffer and the window's client area
        uint32_t designWidth = 0, designHeight = 0; // the logical size; 0: the back buffer's
        bool initDevice = true;              // false: stop after InitAPI
    };

    // A windowed device on a hidden window.
    Rig() : Rig(Options()) {}
    explicit Rig(const Options& options);
    ~Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // Empty when the device came up; else why not.
    const std::string& Error() const { return error_; }
    Dx9Graphics& G() { return *graphics_; }
    TestHost& Host() { return scope_.host; }
    platform::Window* Window() const { return window_.get(); }

    // A managed A8R8G8B8 texture with rows of 0xAARRGGBB pixels, and an
    // image that binds it; the rig keeps both.
    Image* MakeImage(uint32_t width, uint32_t height, const uint32_t* pixels);
    // An image that binds an existing texture (a render target, say).
    Image* ImageFor(d3d9::Texture* texture);

    // The back buffer (or the given render target) as 0xAARRGGBB pixels.
    testkit::Picture Read(d3d9::Surface* target = nullptr);

    // Starts a frame with the default states and a clear to colour.
    bool Begin(uint32_t clearColour);
    // Ends it.
    void End();

private:
    ScopedHost scope_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<Dx9Graphics> graphics_;
    std::vector<std::unique_ptr<Image>> images_;
    std::string error_;
};

// Makes a renderer the process-wide one (null: none) for the code that
// draws through Graphics::Get(): images, fonts, render targets, debug shapes.
void UseAsInstance(Graphics* graphics);

// The bytes of a face of the system's DejaVu fonts (fonts-dejavu-core),
// e.g. "DejaVuSans.ttf"; empty when it is missing.
std::string DejaVuFace(const std::string& file);

// True when red, green and blue differ by at most tolerance (alpha ignored).
bool NearRgb(uint32_t a, uint32_t b, int tolerance = 2);

} // namespace dx9test
