// The item grid's debug view.
#include <cstdio>

#include "engine/dd/dd_man.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/grids/hom_minigame_item_gridset.h"

namespace hom {

// Draws the grid over the scene for debugging: RenderDebug adds the outline and the cell lines to
// the debug drawer, then writes each cell's state as text through DrawDebugText, which draws
// nothing when there is no default font.
void HOMMinigameItemGridset::DrawDebugText(const std::string& text, const math::Vec2& at)
{
    if (Font* font = FontManager::Get().GetDefaultFont())
        font->DrawText(text, at, {1.0f, 1.0f}, 0, 0xFFFFFFFFu);
}

void HOMMinigameItemGridset::RenderDebug(const math::Vec2& /*offset*/, float /*scale*/)
{
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    dd::DdMan& dd = dd::DdMan::Instance();
    const math::Vec2 end = Offset + extent;
    dd.AddBox2D(Offset, end, kWhite);
    // Runs up to and including Width, since 4 columns need 5 lines.
    for (int32_t c = 0; c <= Width; ++c) {
        const float x = Offset.x + pitch.x * static_cast<float>(c);
        dd.AddLine2D({x, Offset.y}, {x, end.y}, kWhite);
    }
    for (int32_t r = 0; r <= Height; ++r) {
        const float y = Offset.y + pitch.y * static_cast<float>(r);
        dd.AddLine2D({Offset.x, y}, {end.x, y}, kWhite);
    }
    Font* font = FontManager::Get().GetDefaultFont();
    const float halfLine = font ? font->LineHeight() * 0.5f : 0.01f;
    for (int32_t i = 0; cells && i < Width * Height; ++i) {
        const GridCell& cell = cells[i];
        // A cell without an item has no position to ask for, so its text lands at (0, 0), where
        // the texts of such cells overlap.
        math::Vec2 at = cell.item ? cell.item->GetPos(true) : math::Vec2(0.0f, 0.0f);
        char line[128];
        std::snprintf(line, sizeof line, "(%i, %i) val = %i %s", cell.column, cell.row, cell.value,
                      cell.correct ? "yes" : "no");
        DrawDebugText(line, at);
        for (const GridProperty& property : cell.properties) {
            // Stepping down before drawing keeps the first property off the value line.
            at.y += halfLine;
            DrawDebugText(property.name + "=" + std::to_string(property.value) + "\n", at);
        }
    }
}

} // namespace hom
