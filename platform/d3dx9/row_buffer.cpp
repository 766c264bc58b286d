#include "platform/d3dx9/row_buffer.h"

#include <algorithm>
#include <new>

namespace d3dx9 {

RowBuffer::RowBuffer(DecodedImage* image, uint32_t width, uint32_t height)
    : rowBytes_(size_t(width) * 4), totalBytes_(size_t(width) * height * 4)
{
    image->surfaces.clear();
    image->surfaces.resize(1);
    image->faces = 1;
    image->levels = 1;
    level_ = &image->surfaces[0];
    level_->width = width;
    level_->height = height;
}

uint8_t* RowBuffer::Row(uint32_t y)
{
    std::vector<uint8_t>& bgra = level_->bgra;
    const size_t need = (size_t(y) + 1) * rowBytes_;
    if (need > totalBytes_)
        return nullptr;
    if (need > bgra.size()) {
        // Decoding runs on a loading thread too: a refused allocation
        // becomes a null row, not an escaping exception.
        try {
            if (need > bgra.capacity())
                bgra.reserve(std::min(totalBytes_, std::max(need, 2 * bgra.capacity())));
            bgra.resize(need);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    return bgra.data() + size_t(y) * rowBytes_;
}

} // namespace d3dx9
