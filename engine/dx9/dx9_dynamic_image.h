#pragma once
// The Direct3D 9 dynamic image: one texture of its own, written a whole
// frame at a time. The texture is dynamic, in the default pool; the device
// keeps default-pool textures across a reset, so the image stays valid.
#include <cstdint>

#include "engine/render/image.h"
#include "platform/d3d9/resource.h"
#include "platform/d3d9/texture.h"
#include "platform/d3d9/types.h"

class Dx9DynamicImage : public DynamicImage {
public:
    Dx9DynamicImage(uint16_t width, uint16_t height, uint16_t format);
    ~Dx9DynamicImage() override;

    // Without a texture the stage is left as it was; true.
    bool Bind(uint32_t stage) override;
    // The 32-bit pixels (bytes B, G, R, A) go into the texture, converted
    // when the texture is narrower. False without a texture.
    bool Update(const uint8_t* pixels) override;
    // 16 bits: R5G6B5, 24: R8G8B8, else A8R8G8B8; cleared to zero.
    bool CreateTexture() override;

    // The format that `format` asks for.
    d3d9::Format TextureFormat() const;

    d3d9::Ref<d3d9::Texture> texture;
};
