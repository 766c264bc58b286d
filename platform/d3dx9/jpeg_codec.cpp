#include "platform/d3dx9/jpeg_codec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/d3dx9/row_buffer.h"

namespace d3dx9 {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not
// return: ours jumps back to the setjmp in the function that drives the
// library. Those functions hold only plain C objects, so the jump skips no
// destructor, and everything they fill lives in the caller's frame.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool decoding;
    volatile bool outOfMemory; // read after the jump
};

[[noreturn]] void OnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings are not printed. Data that runs out while decoding ends the
// decoding at once, as an error: the library would go on to the picture's
// end with made-up data, at the cost of the whole picture, and show it
// half grey.
void OnMessage(j_common_ptr info, int level)
{
    const int code = info->err->msg_code;
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) && err->decoding)
        std::longjmp(err->jump, 1);
}

void InstallErrors(ErrorManager& err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    err.decoding = false;
    err.outOfMemory = false;
}

// Every scan codes each 8 x 8 block of at least one component in at least
// one bit (arithmetic coding aside, which is refused), so the data after
// the first scan header must have as many bits as the least sampled
// component has blocks.
bool FileCanHold(const jpeg_decompress_struct& cinfo)
{
    uint64_t fewestBlocks = UINT64_MAX;
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& component = cinfo.comp_info[c];
        fewestBlocks = std::min(fewestBlocks, uint64_t(component.width_in_blocks) * component.height_in_blocks);
    }
    return fewestBlocks / 8 <= cinfo.src->bytes_in_buffer;
}

// Reads the header and, when `pixels` is given, the whole image into it.
Result RunDecode(const uint8_t* bytes, size_t size, ImageInfo* info, DecodedImage* pixels)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    std::memset(&cinfo, 0, sizeof cinfo);
    InstallErrors(err);
    cinfo.err = &err.pub;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return err.outOfMemory ? Result::OutOfMemory : Result::InvalidData;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    const J_COLOR_SPACE space = cinfo.jpeg_color_space;
    Result result = CheckImageSize(cinfo.image_width, cinfo.image_height);
    // Arithmetic coding can squeeze any picture into a few bytes, so no
    // file size bounds what it costs; nothing in use writes it.
    if (Succeeded(result) && ((space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB) || cinfo.arith_code))
        result = Result::NotAvailable;
    if (Succeeded(result)) {
        info->width = cinfo.image_width;
        info->height = cinfo.image_height;
        info->depth = 1;
        info->mipLevels = 1;
        info->format = d3d9::Format::X8R8G8B8;
        info->fileFormat = FileFormat::Jpg;
    }
    // A header that claims more than the file could hold is refused before
    // the library takes memory for the picture (a progressive file's
    // coefficients) or we do.
    if (Succeeded(result) && pixels && !FileCanHold(cinfo))
        result = Result::InvalidData;
    if (Failed(result) || !pixels) {
        jpeg_destroy_decompress(&cinfo);
        return result;
    }
    cinfo.out_color_space = JCS_EXT_BGRA;
    err.decoding = true;
    jpeg_start_decompress(&cinfo);
    RowBuffer rows(pixels, cinfo.output_width, cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rows.Row(cinfo.output_scanline);
        if (!row) {
            err.outOfMemory = true;
            std::longjmp(err.jump, 1);
        }
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return Result::Ok;
}

struct Compressed {
    unsigned char* bytes = nullptr;  // libjpeg's malloc'd buffer
    unsigned long size = 0;
};

bool RunEncode(const ImageView& view, Compressed* out)
{
    jpeg_compress_struct cinfo;
    ErrorManager err;
    std::memset(&cinfo, 0, sizeof cinfo);
    InstallErrors(err);
    cinfo.err = &err.pub;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &out->bytes, &out->size);
    cinfo.image_width = view.width;
    cinfo.image_height = view.height;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRA;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kJpegQuality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(view.Row(cinfo.next_scanline));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

bool LooksLikeJpeg(const uint8_t* bytes, size_t size)
{
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

Result ReadJpegInfo(const uint8_t* bytes, size_t size, ImageInfo* out)
{
    return ReadInfoWith(RunDecode, LooksLikeJpeg(bytes, size), bytes, size, out);
}

Result DecodeJpeg(const uint8_t* bytes, size_t size, DecodedImage* out)
{
    return DecodeWith(RunDecode, LooksLikeJpeg(bytes, size), bytes, size, out);
}

Result EncodeJpeg(const ImageView& view, std::vector<uint8_t>* out)
{
    out->clear();
    if (const Result r = CheckView(view); Failed(r))
        return r;
    Compressed compressed;
    const bool ok = RunEncode(view, &compressed);
    Result result = ok ? Result::Ok : Result::CannotWriteFile;
    if (ok) {
        try {
            out->assign(compressed.bytes, compressed.bytes + compressed.size);
        } catch (const std::bad_alloc&) {
            result = Result::OutOfMemory;
        }
    }
    std::free(compressed.bytes);
    return result;
}

} // namespace d3dx9
