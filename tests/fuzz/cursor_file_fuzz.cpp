// Decodes arbitrary bytes as a cursor file: directories, bitmaps with their
// palettes and masks, PNG pictures and animated-cursor chunk lists.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/win32/cursor_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::CursorImage image;
    std::string reason;
    if (platform::DecodeCursorFile(data, size, &image, &reason)) {
        // A picture that exists, of a cursor's size, with its hot spot on it.
        if (image.width == 0 || image.height == 0 || image.width > 256 || image.height > 256 ||
            image.bgra.size() != size_t(image.width) * image.height * 4 || image.hotX >= image.width ||
            image.hotY >= image.height)
            std::abort();
    } else if (reason.empty()) {
        std::abort();
    }
    return 0;
}
