// Releasing device resources before a reset, and the factories of images,
// fonts and video images.
#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_links.h"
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

void LogNotAvailable(const char* what, const std::string& name)
{
    RESOURCE_LOG(util::MSG_ERROR) << "Unable to create " << what << " " << name << ": " << what
                                  << "s are not available";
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
    if (extension != "dds") {
        // A compressed texture prepared beside the image is used instead.
        const std::string ddsName = name.substr(0, length - 3) + "dds";
        if (vfs::VFS::Instance().Exists(ddsName)) {
            name = ddsName;
            extension = "dds";
        }
    }
    const Dx9Links& links = Dx9Links::Get();
    static const char* const kImageExtensions[] = {"dds", "tga", "bmp", "jpg", "png", "ddc", "tex"};
    for (const char* imageExtension : kImageExtensions) {
        if (extension != imageExtension)
            continue;
        if (!links.loadImage) {
            LogNotAvailable("image", name);
            return nullptr;
        }
        return links.loadImage(name);
    }
    if (extension == "ogg" || extension == "ogv") {
        if (!links.loadVideoImage) {
            LogNotAvailable("video image", name);
            return nullptr;
        }
        return links.loadVideoImage(name);
    }
    return nullptr;
}

Image* Dx9Graphics::LoadImageFromMemory(const uint8_t* bytes, uint32_t size)
{
    if (!Dx9Links::Get().loadImageFromMemory) {
        LogNotAvailable("image", "from memory");
        return nullptr;
    }
    return Dx9Links::Get().loadImageFromMemory(bytes, size);
}

DynamicImage* Dx9Graphics::CreateDynamicImage(uint32_t imageWidth, uint32_t imageHeight, uint32_t format)
{
    if (!Dx9Links::Get().createDynamicImage) {
        LogNotAvailable("dynamic image", std::to_string(imageWidth) + " x " + std::to_string(imageHeight));
        return nullptr;
    }
    return Dx9Links::Get().createDynamicImage(imageWidth, imageHeight, format);
}

Font* Dx9Graphics::CreateFont(const std::string& name)
{
    if (!Dx9Links::Get().createFont) {
        LogNotAvailable("font", name);
        return nullptr;
    }
    return Dx9Links::Get().createFont(name);
}

TheoraStream* Dx9Graphics::CreateVideoImage(const std::string& name)
{
    if (!Dx9Links::Get().createVideoImage) {
        LogNotAvailable("video image", name);
        return nullptr;
    }
    return Dx9Links::Get().createVideoImage(name);
}
