#pragma once
// Image files for the image and surface tests, made by the shared test
// kit's writers. (The kit's image fixtures and its drawing device cannot
// share a source file yet, so the files are made here, apart from the
// device tests.)
#include <cstdint>
#include <string>
#include <vector>

namespace image_test {

enum class Kind { Png, PngOpaque, Jpeg, Tga, Bmp };

// The test kit's test picture (with alpha for Png only) in that kind of
// file, as the bytes to write.
std::string MakeImageFile(Kind kind, uint32_t width, uint32_t height);

// A DDS file of the given data: `fourCc` names a block format, else the
// data is A8R8G8B8. `cube` marks all six faces.
std::string MakeDdsFile(uint32_t width, uint32_t height, uint32_t mipCount, bool cube, const std::string& fourCc,
                        const std::vector<uint8_t>& data);

} // namespace image_test
