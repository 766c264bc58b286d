/*
 * Switches an image between a locked surface from the resource manager, a borrowed one and one of
 * its own. Each switch passes through LetGo, so the old hold ends before the new one begins.
 */
#include "engine/render/image.h"

#include "engine/render/surface.h"
#include "engine/res/res_man.h"

Image::Image() = default;

Image::~Image()
{
    LetGo();
}

void Image::LetGo()
{
    // Only Load takes a lock, so borrowed and owned surfaces leave the count alone.
    if (surface_ && locked_ && res::ResMan::IsAlive())
        --surface_->lockCount;
    surface_ = nullptr;
    locked_ = false;
    owned_.reset();
}

bool Image::Load(const std::string& name)
{
    LetGo();
    name_ = name;
    surface_ = dynamic_cast<Surface*>(res::ResMan::Get().GetResource(name));
    if (!surface_)
        return false;
    ++surface_->lockCount;
    locked_ = true;
    width = surface_->width;
    height = surface_->height;
    return true;
}

void Image::SetSurface(Surface* surface)
{
    LetGo();
    surface_ = surface;
}

void Image::AdoptSurface(std::unique_ptr<Surface> surface)
{
    // Must come first: its LetGo resets owned_ and would destroy the new surface if that were
    // already stored there.
    SetSurface(surface.get());
    owned_ = std::move(surface);
}

bool Image::IsReady()
{
    return true;
}

bool Image::Bind(uint32_t stage)
{
    if (surface_)
        surface_->Bind(stage);
    return true;
}

Surface* Image::GetSurface() const
{
    return surface_;
}

int32_t Image::GetBitsPerPixel() const
{
    return surface_ ? surface_->bitsPerPixel : 0;
}

DynamicImage::DynamicImage(uint16_t imageWidth, uint16_t imageHeight, uint16_t bitsPerPixel) : format(bitsPerPixel)
{
    width = imageWidth;
    height = imageHeight;
}

bool DynamicImage::Load(const std::string&)
{
    CreateTexture();
    return Image::Load("dynamic");
}
