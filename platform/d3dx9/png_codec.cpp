#include "platform/d3dx9/png_codec.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

#include "platform/d3dx9/row_buffer.h"

namespace d3dx9 {

namespace {

struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void ReadBytes(png_structp png, png_bytep out, size_t count)
{
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (reader->size - reader->pos < count)
        png_error(png, "file ends early");
    std::memcpy(out, reader->data + reader->pos, count);
    reader->pos += count;
}

// libpng's error handler must not return; it jumps back to the setjmp in
// RunDecode. Nothing is printed: the caller logs the result.
[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

// Deflate codes at most 258 bytes in 2 bits: no compressed data holds
// more than this many times its own size.
constexpr uint64_t kDeflateMaxRatio = 1032;

// Whether `size` bytes of file could hold the picture's samples at all.
bool FileCanHold(png_structp png, png_infop header, size_t size)
{
    const uint64_t bitsPerPixel = uint64_t(png_get_channels(png, header)) * png_get_bit_depth(png, header);
    const uint64_t sampleBytes =
        uint64_t(png_get_image_width(png, header)) * png_get_image_height(png, header) * bitsPerPixel / 8;
    return sampleBytes / kDeflateMaxRatio <= size;
}

// Reads the header and, when `pixels` is given, the image into it. The
// samples are taken as stored: a gamma chunk changes nothing, as textures
// are drawn with the values their files hold. Only plain C objects live in
// this frame, so the jump from libpng skips no destructor.
Result RunDecode(const uint8_t* bytes, size_t size, ImageInfo* info, DecodedImage* pixels)
{
    MemoryReader reader{bytes, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop header = png ? png_create_info_struct(png) : nullptr;
    if (!header) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Result::OutOfMemory;
    }
    volatile bool outOfMemory = false;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &header, nullptr);
        return outOfMemory ? Result::OutOfMemory : Result::InvalidData;
    }
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_set_read_fn(png, &reader, ReadBytes);
    png_read_info(png, header);
    const uint32_t width = png_get_image_width(png, header), height = png_get_image_height(png, header);
    const uint32_t colourType = png_get_color_type(png, header);
    Result result = CheckImageSize(width, height);
    if (Succeeded(result)) {
        const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, header, PNG_INFO_tRNS);
        info->width = width;
        info->height = height;
        info->depth = 1;
        info->mipLevels = 1;
        info->format = alpha ? d3d9::Format::A8R8G8B8 : d3d9::Format::X8R8G8B8;
        info->fileFormat = FileFormat::Png;
        // A header that claims more than the file could hold is refused
        // before any pixel memory is taken.
        if (pixels && !FileCanHold(png, header, size))
            result = Result::InvalidData;
    }
    if (Failed(result) || !pixels) {
        png_destroy_read_struct(&png, &header, nullptr);
        return result;
    }
    // Everything becomes 8-bit B G R A: palettes, transparency chunks and
    // small grey depths expand, 16-bit channels scale down, grey turns to
    // colour, and opaque images gain an alpha of 255.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, header);
    if (png_get_rowbytes(png, header) != size_t(width) * 4)
        png_error(png, "unexpected row size");
    // The first pass reaches every row (an interlaced one every eighth
    // row), so memory is taken as it goes; later passes fill in.
    RowBuffer rows(pixels, width, height);
    for (int pass = 0; pass < passes; ++pass) {
        for (uint32_t y = 0; y < height; ++y) {
            uint8_t* row = rows.Row(y);
            if (!row) {
                outOfMemory = true;
                png_error(png, "out of memory");
            }
            png_read_row(png, row, nullptr);
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &header, nullptr);
    return Result::Ok;
}

// The simplified writer keeps its errors to itself and answers zero.
class PngImage {
public:
    PngImage()
    {
        std::memset(&image_, 0, sizeof image_);
        image_.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image* operator->() { return &image_; }
    png_image* get() { return &image_; }

private:
    png_image image_;
};

} // namespace

bool LooksLikePng(const uint8_t* bytes, size_t size)
{
    return size >= 8 && png_sig_cmp(bytes, 0, 8) == 0;
}

Result ReadPngInfo(const uint8_t* bytes, size_t size, ImageInfo* out)
{
    return ReadInfoWith(RunDecode, LooksLikePng(bytes, size), bytes, size, out);
}

Result DecodePng(const uint8_t* bytes, size_t size, DecodedImage* out)
{
    return DecodeWith(RunDecode, LooksLikePng(bytes, size), bytes, size, out);
}

Result EncodePng(const ImageView& view, std::vector<uint8_t>* out)
{
    out->clear();
    if (const Result r = CheckView(view); Failed(r))
        return r;
    PngImage image;
    image->width = view.width;
    image->height = view.height;
    image->format = view.hasAlpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    try {
        // Opaque images are written without the alpha channel, which the
        // simplified writer wants packed as 3 bytes a pixel.
        std::vector<uint8_t> packed;
        const void* rows = view.bgra;
        int32_t stride = int32_t(view.pitch);
        if (!view.hasAlpha) {
            packed.resize(size_t(view.width) * view.height * 3);
            for (uint32_t y = 0; y < view.height; ++y) {
                const uint8_t* src = view.Row(y);
                uint8_t* dst = packed.data() + size_t(y) * view.width * 3;
                for (uint32_t x = 0; x < view.width; ++x)
                    std::memcpy(dst + x * 3, src + x * 4, 3);
            }
            rows = packed.data();
            stride = int32_t(view.width * 3);
        }
        png_alloc_size_t bytes = PNG_IMAGE_PNG_SIZE_MAX(*image.get());
        out->resize(bytes);
        if (!png_image_write_to_memory(image.get(), out->data(), &bytes, 0, rows, stride, nullptr)) {
            out->clear();
            return Result::CannotWriteFile;
        }
        out->resize(bytes);
    } catch (const std::bad_alloc&) {
        out->clear();
        return Result::OutOfMemory;
    }
    return Result::Ok;
}

} // namespace d3dx9
