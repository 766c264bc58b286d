#pragma once
// Image files for the texture tests, made by the shared test kit's writers.
// (The kit's image fixtures and its drawing device cannot share a source
// file yet, so the files are made here, apart from the device tests.)
#include <cstdint>
#include <string>
#include <vector>

namespace texture_test {

enum class Kind { PngAlpha, PngOpaque, Jpeg, Tga24, Tga32, Bmp24 };

// The test kit's test picture in that kind of file (opaque unless PngAlpha
// or Tga32).
std::vector<uint8_t> MakeFile(Kind kind, uint32_t width, uint32_t height);

// A DDS file of the given pixel data: `fourCc` names a block format, else
// the data is A8R8G8B8. `cube` marks all six faces.
std::vector<uint8_t> MakeDdsFile(uint32_t width, uint32_t height, uint32_t mipCount, bool cube,
                                 const std::string& fourCc, const std::vector<uint8_t>& data);

} // namespace texture_test
