#pragma once
// A hidden window with a real drawing device on it, for tests that draw
// and compare read-back pixels. SDL's offscreen driver (OpenGL on Mesa, no
// display server) is used unless SDL_VIDEODRIVER names another driver.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/d3d9/resource.h"
#include "platform/d3d9/types.h"
#include "tests/support/picture.h"

namespace d3d9 {
class Device;
class Direct3D;
class Surface;
} // namespace d3d9
namespace platform { class Window; }

namespace testkit {

// The 28-byte pre-transformed vertex (position in target pixels, rhw,
// 0xAARRGGBB colour, one pair of texture coordinates).
struct ScreenVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};

// True when every channel of the two colours differs by at most `tolerance`.
bool NearColour(uint32_t a, uint32_t b, int tolerance = 2);

// Six vertices (two triangles) of a rectangle meant to cover exactly the
// pixels x .. x + width - 1 and y .. y + height - 1, shifted by half a pixel
// as the engine's quad builders shift them.
void BuildPixelQuad(float x, float y, float width, float height, uint32_t colour, ScreenVertex out[6],
                    float u0 = 0.0f, float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f);

class OffscreenDevice {
public:
    struct Options {
        uint32_t width = 64, height = 64;
        bool depthStencil = false;  // an automatic D24S8 buffer
    };

    OffscreenDevice();
    explicit OffscreenDevice(const Options& options);
    ~OffscreenDevice();
    OffscreenDevice(const OffscreenDevice&) = delete;
    OffscreenDevice& operator=(const OffscreenDevice&) = delete;

    bool Ok() const { return static_cast<bool>(device_); }
    // Why the device is missing, when it is.
    const std::string& Error() const { return error_; }

    d3d9::Direct3D* Direct3D() const { return d3d_.Get(); }
    d3d9::Device* Device() const { return device_.Get(); }
    platform::Window* Window() const { return window_.get(); }

    // Reads a 32-bit render target (the current one when null); empty for
    // other formats and on failure.
    Picture Read(d3d9::Surface* target = nullptr) const;

    // Sets the pre-transformed vertex format and draws a triangle list.
    bool DrawQuads(const ScreenVertex* vertices, uint32_t count) const;

private:
    std::unique_ptr<platform::Window> window_;
    d3d9::Ref<d3d9::Direct3D> d3d_;
    d3d9::Ref<d3d9::Device> device_;
    std::string error_;
};

} // namespace testkit
