#pragma once
// The engine's drawing back end set over an offscreen device, for tests that
// draw through Graphics and read the pixels back.
#include <cstdint>

class Dx9Graphics;

namespace testkit {

class OffscreenDevice;

// Creates the back end's instance on the device's Direct3D and device, a
// windowed back buffer of the given size at scale 1. The device must be Ok.
Dx9Graphics* AttachGraphics(OffscreenDevice& device, uint32_t width, uint32_t height);

} // namespace testkit
