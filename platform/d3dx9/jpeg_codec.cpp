#include "platform/d3dx9/jpeg_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <jerror.h>

namespace d3dx9 {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not
// return: ours jumps back to the setjmp in the function that drives the
// library. Those functions hold only plain C objects, so the jump skips no
// destructor, and everything they fill lives in the caller's frame.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool truncated;
};

[[noreturn]] void OnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings are not printed; running out of data is remembered.
void OnMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<ErrorManager*>(info->err)->truncated = true;
}

void InstallErrors(ErrorManager& err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    err.truncated = false;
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
        return Result::InvalidData;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    const J_COLOR_SPACE space = cinfo.jpeg_color_space;
    Result result = CheckImageSize(cinfo.image_width, cinfo.image_height);
    if (Succeeded(result) && space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB)
        result = Result::NotAvailable;
    if (Succeeded(result)) {
        info->width = cinfo.image_width;
        info->height = cinfo.image_height;
        info->depth = 1;
        info->mipLevels = 1;
        info->format = d3d9::Format::X8R8G8B8;
        info->fileFormat = FileFormat::Jpg;
    }
    if (Succeeded(result) && pixels)
        result = pixels->Allocate(1, 1, cinfo.image_width, cinfo.image_height);
    if (Failed(result) || !pixels) {
        jpeg_destroy_decompress(&cinfo);
        return result;
    }
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    uint8_t* base = pixels->At(0, 0).bgra.data();
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = base + size_t(cinfo.output_scanline) * cinfo.output_width * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return err.truncated ? Result::InvalidData : Result::Ok;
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
