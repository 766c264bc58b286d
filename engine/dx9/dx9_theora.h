#pragma once
// The Direct3D 9 video stream: each new frame of the clip is copied into a
// dynamic texture of its own (packed alpha folded into the alpha channel,
// halved when texture memory is short, or narrowed to 16 bits).
#include <cstdint>

#include "engine/render/theora_stream.h"
#include "platform/d3d9/resource.h"
#include "platform/d3d9/texture.h"

class DX9Theora : public TheoraStream {
public:
    DX9Theora() = default;
    ~DX9Theora() override;

    bool Bind(uint32_t stage) override;
    void Close() override;
    void Open() override;
    bool HasFrame() const override;
    void GetSize(math::Vec2& size) const override;

    d3d9::Texture* Texture() const { return texture.Get(); }

    d3d9::Ref<d3d9::Texture> texture;
    uint32_t textureWidth = 0;
    uint32_t textureHeight = 0;
    bool frameReady = false;
    bool texture16 = false;
    bool halfResolution = false;

protected:
    void CreateTexture() override;
    void CopyFrame() override;
    void ReleaseTexture() override;
};
