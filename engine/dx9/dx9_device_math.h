#pragma once
// The renderer's small calculations on what the device reports: the card's
// capability class, texture memory in megabytes, the draw scale, the
// full-screen refresh rate and the gamma ramp.
#include <cstdint>
#include <vector>

#include "platform/d3d9/types.h"

// 0 without hardware transform and lighting, 1 with it but pixel shaders
// below 1.1, 3 otherwise (Graphics::CardClass).
int32_t Dx9CardClass(const d3d9::Caps& caps);
// "DX6", "DX7" or "DX9" for a card class.
const char* Dx9CardClassName(int32_t cardClass);

// Megabytes rounded up to a multiple of 16.
uint32_t Dx9TextureMegabytes(uint32_t bytes);
// Between 1 and 255 MB of texture memory.
bool Dx9IsLowTextureMemory(uint32_t megabytes);

// The draw scale for a back buffer drawn from a picture of logicalHeight:
// backBufferHeight / logicalHeight, not above 1 for a portrait back buffer,
// kept within [0.1, 2].
float Dx9DrawScale(uint32_t backBufferWidth, uint32_t backBufferHeight, uint32_t logicalHeight);

// The refresh rate for a full-screen size among the collected modes of the
// right colour depth: 60 Hz when offered, else the highest, else 0.
uint32_t Dx9FullScreenRefreshRate(const std::vector<d3d9::DisplayMode>& modes, uint32_t width, uint32_t height,
                                  bool sixteenBit);
bool Dx9IsSixteenBitFormat(d3d9::Format format);

// Gamma factors in [0, 1], 0.5 neutral: each channel's ramp bends mid-grey
// by up to (1 + 2 (f - 0.5)) and leaves both ends alone.
void Dx9BuildGammaRamp(float red, float green, float blue, d3d9::GammaRamp* ramp);
