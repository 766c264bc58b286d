// How the two shatter kinds cut the picture and lay a piece out.
#include "engine/render/screen_vertex.h"
#include "engine/vfx/shatter/shatter_fx.h"

namespace vfx {

namespace {

// Texture coordinates of one cell's left, right, top and bottom edges.
struct UvBox {
    float uL, uR, vT, vB;
};

// The cell grid over the picture: cell size and texture steps per cell.
struct Cells {
    // Columns and rows must not be 0; both CreatePieces return on an empty grid before building
    // this. A zero size, as without an element, takes a factor of 1 instead of dividing by zero,
    // and every texture coordinate comes out 0.
    Cells(const math::Vec2& size, uint32_t columns, uint32_t rows)
        : cell(size.x / static_cast<float>(columns), size.y / static_cast<float>(rows)),
          iu(size.x > 0.0f ? 1.0f / size.x : 1.0f), iv(size.y > 0.0f ? 1.0f / size.y : 1.0f)
    {
    }

    // Places the piece on cell (i, j) and answers the cell's texture box.
    UvBox Fill(ShatterPiece& piece, uint32_t i, uint32_t j, int32_t cornerCount) const
    {
        // For a 0.4 x 0.2 picture cut 4 x 2, cells are 0.1 x 0.1; cell (1, 0) has its centre at
        // (0.15, 0.05), u from 0.25 to 0.5 and v from 0 to 0.5.
        piece.centre = math::Vec2(cell.x * (static_cast<float>(i) + 0.5f), cell.y * (static_cast<float>(j) + 0.5f));
        piece.size = cell;
        piece.angle = 0.0f;
        piece.cornerCount = cornerCount;
        return UvBox{iu * cell.x * static_cast<float>(i), iu * cell.x * static_cast<float>(i + 1),
                     iv * cell.y * static_cast<float>(j), iv * cell.y * static_cast<float>(j + 1)};
    }

    math::Vec2 cell;
    float iu;
    float iv;
};

// Corners of the piece's cell at the drawing scale: top-left, top-right,
// bottom-left, bottom-right.
void CellCorners(const ShatterPiece& piece, float scale, math::Vec2 out[4])
{
    // The scale works about the piece's own centre, which itself stays put.
    const float hw = piece.size.x * scale * 0.5f;
    const float hh = piece.size.y * scale * 0.5f;
    const math::Vec2& c = piece.centre;
    out[0] = math::Vec2(c.x - hw, c.y - hh);
    out[1] = math::Vec2(c.x + hw, c.y - hh);
    out[2] = math::Vec2(c.x - hw, c.y + hh);
    out[3] = math::Vec2(c.x + hw, c.y + hh);
}

} // namespace

bool VFXShatterRectFX::CreatePieces(std::vector<ShatterPiece>& out)
{
    out.assign(static_cast<size_t>(columns_) * rows_, ShatterPiece());
    // An empty grid counts as success: the effect becomes ready, but Start finds no pieces and
    // does nothing.
    if (out.empty())
        return true;
    const Cells cells(ElementSize(), columns_, rows_);
    for (uint32_t j = 0; j < rows_; ++j) {
        for (uint32_t i = 0; i < columns_; ++i) {
            // Row by row: with 4 columns, cell (1, 2) is piece 9.
            ShatterPiece& piece = out[i + j * columns_];
            const UvBox uv = cells.Fill(piece, i, j, 4);
            piece.uv[0] = math::Vec2(uv.uL, uv.vT);
            piece.uv[1] = math::Vec2(uv.uR, uv.vT);
            piece.uv[2] = math::Vec2(uv.uL, uv.vB);
            piece.uv[3] = math::Vec2(uv.uR, uv.vB);
        }
    }
    return true;
}

void VFXShatterRectFX::EmitPieceVertices(ShatterPiece& piece, const math::Vec2& view, float scale, uint32_t colour,
                                         ScreenVertex* vertices, uint32_t& count) const
{
    // Two triangles sharing the edge from top-right to bottom-left, both wound the same way.
    static const int kOrder[6] = {0, 1, 2, 3, 2, 1};
    // Laid out at every draw, because EmitCorners turns the corners in place.
    CellCorners(piece, scale, piece.corners);
    EmitCorners(piece, view, colour, kOrder, 6, vertices, count);
}

bool VFXShatterTriFX::CreatePieces(std::vector<ShatterPiece>& out)
{
    out.assign(static_cast<size_t>(columns_) * rows_ * 2, ShatterPiece());
    if (out.empty())
        return true;
    const Cells cells(ElementSize(), columns_, rows_);
    for (uint32_t j = 0; j < rows_; ++j) {
        for (uint32_t i = 0; i < columns_; ++i) {
            // The halves of a cell sit side by side: with 4 columns, cell (1, 2) fills pieces 18
            // and 19.
            ShatterPiece& upper = out[2 * (i + j * columns_)];
            ShatterPiece& lower = out[2 * (i + j * columns_) + 1];
            const UvBox uv = cells.Fill(upper, i, j, 3);
            // Both halves take the cell's centre, so they turn about it and Start sends them the
            // same way; only their random speed, spin and life part them.
            cells.Fill(lower, i, j, 3);
            upper.uv[0] = math::Vec2(uv.uL, uv.vT);
            upper.uv[1] = math::Vec2(uv.uR, uv.vT);
            upper.uv[2] = math::Vec2(uv.uL, uv.vB);
            lower.lowerRight = true;
            // Top-right, bottom-right, bottom-left: this must match the corner order
            // EmitPieceVertices uses for a lower half, or the picture would be twisted.
            lower.uv[0] = math::Vec2(uv.uR, uv.vT);
            lower.uv[1] = math::Vec2(uv.uR, uv.vB);
            lower.uv[2] = math::Vec2(uv.uL, uv.vB);
        }
    }
    return true;
}

void VFXShatterTriFX::EmitPieceVertices(ShatterPiece& piece, const math::Vec2& view, float scale, uint32_t colour,
                                        ScreenVertex* vertices, uint32_t& count) const
{
    static const int kOrder[3] = {0, 1, 2};
    math::Vec2 cell[4];
    CellCorners(piece, scale, cell);
    // Upper half: top-left, top-right, bottom-left; lower half: top-right,
    // bottom-right, bottom-left.
    piece.corners[0] = piece.lowerRight ? cell[1] : cell[0];
    piece.corners[1] = piece.lowerRight ? cell[3] : cell[1];
    piece.corners[2] = cell[2];
    EmitCorners(piece, view, colour, kOrder, 3, vertices, count);
}

} // namespace vfx
