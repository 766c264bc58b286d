// The scene's tile grid: resizing it (keeping the tiles that stay inside),
// setting one tile's image, one image as the whole background, freeing it.
#include <algorithm>

#include "engine/background/bg_scene.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"

namespace background {

namespace {

// Far beyond any painted background; a file asking for more is refused.
constexpr int64_t kMaxTiles = 64 * 64;

} // namespace

void BGScene::Resize(int32_t w, int32_t h, const math::Vec2& tileSize, int32_t dc, int32_t dr)
{
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > kMaxTiles) {
        LOG_MSG(util::MSG_BADDATA, "bg_scene") << "Background grid of " << w << " x " << h << " tiles refused in "
                                               << filePath << ": from 1 x 1 to " << kMaxTiles << " tiles";
        return;
    }
    std::vector<BGTile> grid(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t i = 0; i < w; ++i) {
            BGTile& tile = grid[static_cast<size_t>(i + j * w)];
            const BGTile* old = GetTile(dc + i, dr + j);
            if (!old) {
                tile.x = i;
                tile.y = j;
                continue;
            }
            tile.x = old->x;
            tile.y = old->y;
            tile.Rot = old->Rot;
            tile.image = old->image;
            if (old->sprite.HasImage())
                tile.sprite.Create(old->sprite.name, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        }
    }
    tiles_.swap(grid);
    Width = w;
    Height = h;
    TileSize = tileSize;
    Min = math::Vec2(0.0f, 0.0f);
    Max = math::Vec2(static_cast<float>(w) * tileSize.x, static_cast<float>(h) * tileSize.y);
}

const BGTile* BGScene::GetTile(int32_t column, int32_t row) const
{
    if (tiles_.empty() || column < 0 || row < 0 || column >= Width || row >= Height)
        return nullptr;
    return &tiles_[static_cast<size_t>(column + row * Width)];
}

void BGScene::SetTile(int32_t column, int32_t row, const std::string& image, int32_t rot, bool force)
{
    if (!GetTile(column, row))
        return;
    BGTile& tile = tiles_[static_cast<size_t>(column + row * Width)];
    if (force || tile.image.empty()) {
        tile.image = image;
        tile.Rot = rot;
    }
    ui::UISprite& sprite = tile.sprite;
    sprite.Create(image, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 natural = sprite.GetScaledSize(1.0f);
    const float px = natural.x * static_cast<float>(screen.width);
    const float py = natural.y * static_cast<float>(screen.height);
    // One texel in from every edge, so neighbouring tiles do not bleed.
    if (px > 0.0f && py > 0.0f) {
        sprite.uvMin = math::Vec2(1.0f / px, 1.0f / py);
        sprite.uvMax = math::Vec2(1.0f - 1.0f / px, 1.0f - 1.0f / py);
    }
    sprite.quadMode = rot;
}

void BGScene::SetSingleImage(const std::string& image)
{
    // Without an image the scene has no grid; its size stays.
    tiles_.clear();
    ui::UISprite probe;
    probe.Create(image, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!probe.HasImage())
        return;
    Resize(1, 1, probe.GetScaledSize(1.0f), 0, 0);
    SetTile(0, 0, image, 0, true);
}

void BGScene::FreeTiles()
{
    Width = 0;
    Height = 0;
    tiles_.clear();
}

} // namespace background
