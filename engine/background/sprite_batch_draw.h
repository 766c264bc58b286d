#pragma once
// Many copies of one animated sprite in few draw calls: drops and their
// splashes draw every frame as a list of positions, each with the moment of
// its animation. The quads go into one vertex buffer of kBatchVertices that
// all batches share, drawn whenever the next quad would not fit (a call per
// 3333 quads) and at the end. Main thread only.
#include <cstdint>
#include <vector>

namespace ui {
class UISprite;
}

namespace background {

// Where one copy goes (its top-left corner, screen fractions) and the
// share of the frame set's playback at which its frame lies, 0 to 1.
struct SpriteBatchEntry {
    float x = 0.0f;
    float y = 0.0f;
    float f = 0.0f;
};

inline constexpr uint32_t kBatchVertices = 20000;

// Every entry in list order, at the sprite's size, quad mode and colour,
// additive when the sprite is; a sprite of a plain image shows it whole.
// Nothing for a sprite without an image.
void DrawSpriteBatch(ui::UISprite& sprite, const std::vector<SpriteBatchEntry>& entries);

} // namespace background
