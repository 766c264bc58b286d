// Releasing device resources before a reset, and the factories of images,
// fonts and video images.
#include <cstdint>
#include <memory>

#include "engine/dx9/dx9_dynamic_image.h"
#include "engine/dx9/dx9_freetype_font.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_surface.h"
#include "engine/dx9/dx9_video_hooks.h"
#include "engine/render/image.h"
#include "engine/res/res_man.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs.h"
#include "platform/d3d9/device.h"

namespace {

#define RESOURCE_LOG(level) LOG_MSG((level), "dx9_graphics")

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return text;
}

} // namespace

void Dx9Graphics::ReleaseDeviceResources()
{
    if (device)
        for (uint32_t stage = 0; stage < kStages; ++stage)
            device->SetTexture(stage, nullptr);
    for (Image*& image : boundImages)
        image = nullptr;
    Graphics::ReleaseDeviceResources();
    FreeBufferPools();
    res::ResMan::Get().ReleaseUnused(true);
}

Image* Dx9Graphics::LoadImage(const std::string& requested)
{
    if (requested.empty()) {
        RESOURCE_LOG(util::MSG_WARNING) << "Trying to load texture, but no file-name given";
        return nullptr;
    }
    const size_t length = requested.size();
    if (length <= 3 || requested[length - 4] != '.') {
        RESOURCE_LOG(util::MSG_WARNING) << "Unable to find the file-type of image file " << requested;
        return nullptr;
    }
    std::string name = requested;
    std::string extension = LowerAscii(name.substr(length - 3));
    // A compressed texture prepared beside the image is used instead.
    if (const std::string twin = vfs::VFS::Instance().CompressedTwin(name); !twin.empty()) {
        name = twin;
        extension = "dds";
    }
    static const char* const kImageExtensions[] = {"dds", "tga", "bmp", "jpg", "png", "ddc", "tex"};
    for (const char* imageExtension : kImageExtensions) {
        if (extension != imageExtension)
            continue;
        // The resource manager's loader has logged why a load failed.
        auto image = std::make_unique<Image>();
        return image->Load(name) ? image.release() : nullptr;
    }
    if (extension == "ogg" || extension == "ogv")
        return Dx9VideoHooks::Current().LoadVideoImage(name);
    return nullptr;
}

// The surface keeps its bytes (nothing could read them again) and belongs
// to the image, since no resource manager keeps it.
Image* Dx9Graphics::LoadImageFromMemory(const uint8_t* bytes, uint32_t size)
{
    auto surface = std::make_unique<DX9Surface>();
    if (surface->OpenFromMemory(bytes, size))
        surface->InitTexture();
    auto* image = new Image();
    image->AdoptSurface(std::move(surface));
    return image;
}

// The image keeps its size and format in 16 bits: a larger value is
// refused rather than cut to another size.
DynamicImage* Dx9Graphics::CreateDynamicImage(uint32_t imageWidth, uint32_t imageHeight, uint32_t format)
{
    if (imageWidth > UINT16_MAX || imageHeight > UINT16_MAX || format > UINT16_MAX) {
        RESOURCE_LOG(util::MSG_ERROR) << "Refused dynamic image of " << imageWidth << "x" << imageHeight
                                      << " in format " << format;
        return nullptr;
    }
    auto* image = new Dx9DynamicImage(uint16_t(imageWidth), uint16_t(imageHeight), uint16_t(format));
    image->Load("");
    return image;
}

Font* Dx9Graphics::CreateFont(const std::string& name)
{
    return new DX9FreetypeFont(name);
}

TheoraStream* Dx9Graphics::CreateVideoImage(const std::string& name)
{
    return Dx9VideoHooks::Current().CreateVideoImage(name);
}
