/*
 * Finds out which kind of image file a block of bytes is and passes the bytes to the reader for
 * that kind. DetectFileFormat alone makes the choice, and GetImageInfo and DecodeImage both switch
 * on its answer, so a header query and a full decode of the same bytes agree on the kind. Both
 * reset their output before detection, so unrecognised bytes leave it empty.
 */
#include "platform/d3dx9/image_decode.h"

#include "platform/d3dx9/bmp_reader.h"
#include "platform/d3dx9/dds_reader.h"
#include "platform/d3dx9/jpeg_codec.h"
#include "platform/d3dx9/png_codec.h"
#include "platform/d3dx9/tga_reader.h"

namespace d3dx9 {

bool DetectFileFormat(const uint8_t* bytes, size_t size, FileFormat* out)
{
    if (!bytes)
        return false;
    // The first match wins, so the order counts: the looser TGA test stands last and cannot claim
    // a file that one of the signatures identifies.
    if (LooksLikePng(bytes, size))
        *out = FileFormat::Png;
    else if (LooksLikeJpeg(bytes, size))
        *out = FileFormat::Jpg;
    else if (LooksLikeDds(bytes, size))
        *out = FileFormat::Dds;
    else if (LooksLikeBmp(bytes, size))
        *out = FileFormat::Bmp;
    else if (LooksLikeTga(bytes, size))
        *out = FileFormat::Tga;
    else
        return false;
    return true;
}

Result GetImageInfo(const uint8_t* bytes, size_t size, ImageInfo* out)
{
    *out = ImageInfo{};
    FileFormat format;
    // Detection fails for two reasons that callers can tell apart: null bytes give InvalidCall,
    // bytes of no known kind give InvalidData.
    if (!DetectFileFormat(bytes, size, &format))
        return bytes ? Result::InvalidData : Result::InvalidCall;
    switch (format) {
    case FileFormat::Png: return ReadPngInfo(bytes, size, out);
    case FileFormat::Jpg: return ReadJpegInfo(bytes, size, out);
    case FileFormat::Dds: return ReadDdsInfo(bytes, size, out);
    case FileFormat::Bmp: return ReadBmpInfo(bytes, size, out);
    case FileFormat::Tga: return ReadTgaInfo(bytes, size, out);
    }
    return Result::InvalidData;
}

Result DecodeImage(const uint8_t* bytes, size_t size, DecodedImage* out, uint32_t levels)
{
    out->Clear();
    FileFormat format;
    if (!DetectFileFormat(bytes, size, &format))
        return bytes ? Result::InvalidData : Result::InvalidCall;
    switch (format) {
    case FileFormat::Png: return DecodePng(bytes, size, out);
    case FileFormat::Jpg: return DecodeJpeg(bytes, size, out);
    case FileFormat::Dds: return DecodeDds(bytes, size, levels, out);
    case FileFormat::Bmp: return DecodeBmp(bytes, size, out);
    case FileFormat::Tga: return DecodeTga(bytes, size, out);
    }
    return Result::InvalidData;
}

} // namespace d3dx9
