#pragma once
// A tile cut from a picture by the automatic picture swaps: a uv sprite
// that shows one rectangle of its sprite's image, keeps it when its image
// changes, and is never recorded in the player's item save data (the
// minigame makes and removes its tiles itself). It answers to the kind
// name "swappiece", whose part is its texture rectangle (uL, vT, uR, vB).
#include "hom/items/kinds/hom_item_sprite.h"

namespace hom {

class HOMItemSwapPiece : public HOMItemUVSprite {
public:
    static constexpr const char* kKind = "swappiece";

    explicit HOMItemSwapPiece(HOMRoom* room);

    // The uv sprite's, then the window stays across image changes.
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;

    bool HasNamedPart(const std::string& partName) override;
    void* GetNamedPart(const std::string& partName) override;

    // The texture rectangle the tile shows, in the image's texture
    // coordinates; set after Init, which takes the whole image.
    void SetTextureRect(float left, float top, float right, float bottom);

    // uL, vT, uR, vB: what the "swappiece" part answers.
    float textureRect[4] = {0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace hom
