// The image factories that the Direct3D 9 renderer reaches through its
// links: images loaded by file name, images built from bytes in memory,
// dynamic images, binding, and the registration of the image extensions.
#include <memory>

#include "engine/dx9/dx9_dynamic_image.h"
#include "engine/dx9/dx9_links.h"
#include "engine/dx9/dx9_surface.h"

namespace {

Image* LoadImage(const std::string& name)
{
    auto image = std::make_unique<Image>();
    return image->Load(name) ? image.release() : nullptr;
}

// The surface keeps its bytes (nothing could read them again) and belongs
// to the image, since no resource manager keeps it.
Image* LoadImageFromMemory(const uint8_t* bytes, uint32_t size)
{
    auto surface = std::make_unique<DX9Surface>();
    if (surface->OpenFromMemory(bytes, size))
        surface->InitTexture();
    auto* image = new Image();
    image->AdoptSurface(std::move(surface));
    return image;
}

DynamicImage* CreateDynamicImage(uint32_t width, uint32_t height, uint32_t format)
{
    auto* image = new Dx9DynamicImage(uint16_t(width), uint16_t(height), uint16_t(format));
    image->Load("");
    return image;
}

bool BindImage(Image* image, uint32_t stage)
{
    return image->Bind(stage);
}

} // namespace

void DX9Surface::InstallLinks()
{
    Dx9Links& links = Dx9Links::Get();
    links.registerImageLoaders = &DX9Surface::RegisterFormats;
    links.loadImage = &LoadImage;
    links.loadImageFromMemory = &LoadImageFromMemory;
    links.createDynamicImage = &CreateDynamicImage;
    links.bindImage = &BindImage;
}
