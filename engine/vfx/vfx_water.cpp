/*
 * Simulates a height field on a grid and draws the captured scene through a mesh bent by it.
 * Create must succeed first, as it sizes the grid and fixes the mesh size; after that Update moves
 * the ripples, BeginCapture and EndCapture fill the render target, and Render draws from it. Two
 * height arrays take turns: current_ is read by the step, while previous_ holds the heights one
 * step back and receives the new ones before the two are swapped. Ground cells are left out of
 * both the step and the drops.
 */
#include "engine/vfx/vfx_water.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/util/log.h"
#include "engine/vfx/render_target_quad.h"

namespace vfx {

namespace {

constexpr const char* kLog = "vfx_water.cpp";
constexpr int32_t kMinCells = 3;
// A data row asks for the grid: past this many cells (36 MB of arrays) it
// is refused rather than allocated.
constexpr int64_t kMaxCells = int64_t{1} << 22;
// The mesh is indexed with 16 bits.
constexpr int64_t kMaxMeshVertices = 65536;
constexpr float kStepTime = 0.033333335f;
constexpr int32_t kMaxDrop = 75;
// The screen's margins in sight: 0.05 above and left, 0.1 below and right.
constexpr float kNearMargin = 0.05f;
constexpr float kFarEdge = 1.1f;
constexpr float kBend = 0.1f;
constexpr uint32_t kTargetClear = 0x00FF00FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kDebugGround = 0xFF0000FFu;

// A cell index in sight: at least 1, at most `last`; trunc(value) between.
int32_t SightIndex(float value, int32_t last)
{
    // Written as a negation so that NaN also ends here. With the upper check below, the cast only
    // sees values it can represent: 0.4 gives 1 and 5.9 gives 5.
    if (!(value >= 1.0f))
        return 1;
    if (value >= static_cast<float>(last))
        return last;
    return static_cast<int32_t>(value);
}

uint32_t TintChannel(float value)
{
    // Negative values and NaN give 0, so the conversion to unsigned stays defined.
    if (!(value > 0.0f))
        return 0;
    return value >= 255.0f ? 255u : static_cast<uint32_t>(value);
}

} // namespace

VFXWater::VFXWater(const math::Vec2& waterPosition, const math::Vec2& waterSize)
    : position_(waterPosition), size_(waterSize)
{
}

VFXWater::~VFXWater()
{
    LOG_MSG(util::MSG_COMMENT, kLog) << "   Erasing grid";
    current_.clear();
    LOG_MSG(util::MSG_COMMENT, kLog) << "   Erasing last grid";
    previous_.clear();
    LOG_MSG(util::MSG_COMMENT, kLog) << "   Erasing Ground-definition";
    ground_.clear();
    LOG_MSG(util::MSG_COMMENT, kLog) << "   Erasing Index Array";
    indices_.clear();
    LOG_MSG(util::MSG_COMMENT, kLog) << "   Erasing Vertex Array";
    vertices_.clear();
    LOG_MSG(util::MSG_COMMENT, kLog) << "   Erasing Texture Cache";
    // target_ is a plain pointer to a pooled image, so nothing else would hand it back. The
    // deleted copy operations keep two effects from returning the same one.
    if (target_)
        Graphics::FreeCacheImage(target_);
}

bool VFXWater::IsSupported()
{
    const Graphics* graphics = Graphics::Get();
    return graphics && graphics->RenderTargetsEnabled();
}

// A grid refused by the first check leaves the object untouched. Later failures leave the new
// height arrays in place, so a false result does not mean that HasGrid is false.
bool VFXWater::Create(int32_t gridColumns, int32_t gridRows, const std::string& backgroundName)
{
    // Every simulated cell reads its four neighbours, so the grid keeps a
    // border ring around at least one cell.
    const int64_t cells = int64_t{gridColumns} * gridRows;
    // The product is formed in 64 bits: 65536 x 65536 gives 4294967296 and is refused, where 32
    // bits could not hold it.
    if (gridColumns < kMinCells || gridRows < kMinCells || cells > kMaxCells) {
        LOG_MSG(util::MSG_ERROR, kLog) << "A water grid of " << gridColumns << " x " << gridRows
                                       << " cells is refused: it needs at least " << kMinCells << " x " << kMinCells
                                       << " and at most " << kMaxCells << " cells";
        return false;
    }
    columns_ = gridColumns;
    rows_ = gridRows;
    // Cell sizes are screen fractions: a water 1.0 wide with 100 columns has cells 0.01 wide.
    cellWidth_ = size_.x / static_cast<float>(columns_);
    cellHeight_ = size_.y / static_cast<float>(rows_);

    current_.assign(static_cast<size_t>(cells), 0);
    previous_.assign(static_cast<size_t>(cells), 0);
    LOG_MSG(util::MSG_COMMENT, kLog) << "    Grid reset";
    ground_.assign(static_cast<size_t>(cells), 0);
    LOG_MSG(util::MSG_COMMENT, kLog) << "    Ground Cleared";

    SetBackground(backgroundName);
    LOG_MSG(util::MSG_COMMENT, kLog) << "    Background texture " << backgroundName;

    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    targetWidth_ = static_cast<int32_t>(RenderTargetSide(screen.width));
    targetHeight_ = static_cast<int32_t>(RenderTargetSide(screen.height));
    // When Create runs a second time, the earlier target goes back first. Should the new request
    // fail, target_ is null, so the old image cannot be freed twice.
    if (target_)
        Graphics::FreeCacheImage(target_);
    target_ = Graphics::AcquireCacheImage(static_cast<uint32_t>(targetWidth_), static_cast<uint32_t>(targetHeight_),
                                          16, __FILE__, __func__, __LINE__);
    if (!target_) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Failed to create a Render Target that's " << targetWidth_ << " x "
                                       << targetHeight_;
        return false;
    }
    target_->Clear(kTargetClear);
    LOG_MSG(util::MSG_COMMENT, kLog) << "    cache Cleared";

    const Span sight = VisibleCells(math::Vec2(0.0f, 0.0f));
    // The last cell of the span counts as a mesh point too, hence the + 1. For a water 1.0 wide at
    // x 0 with 100 columns, the span runs from 1 to 98 (1.1 / 0.01 = 110, capped at 98), which
    // gives 98 points.
    meshColumns_ = sight.x1 - sight.x0 + 1;
    meshRows_ = sight.y1 - sight.y0 + 1;
    LOG_MSG(util::MSG_COMMENT, kLog) << "    Extents calculated : " << meshColumns_ << "x" << meshRows_;
    // Exactly 65536 points still pass, since their indices end at 65535.
    if (int64_t{meshColumns_} * meshRows_ > kMaxMeshVertices) {
        LOG_MSG(util::MSG_ERROR, kLog) << "A water mesh of " << meshColumns_ << " x " << meshRows_
                                       << " points is refused: 16-bit indices reach only " << kMaxMeshVertices;
        return false;
    }
    vertices_.assign(static_cast<size_t>(meshColumns_ * meshRows_), ScreenVertex());
    BuildIndices();
    LOG_MSG(util::MSG_COMMENT, kLog) << "    Index buffer setup";
    return true;
}

void VFXWater::BuildIndices()
{
    indices_.clear();
    indices_.reserve(static_cast<size_t>(6 * (meshColumns_ - 1) * (meshRows_ - 1)));
    const int32_t m = meshColumns_;
    for (int32_t i = 0; i + 1 < meshColumns_; ++i)
        for (int32_t j = 0; j + 1 < meshRows_; ++j) {
            const int32_t a = i + j * m;
            // Two triangles share the diagonal from a to a + m + 1. With 4 points to a row and a =
            // 1 they are 1, 2, 6 and 1, 6, 5.
            for (int32_t index : {a, a + 1, a + m + 1, a, a + m + 1, a + m})
                indices_.push_back(static_cast<uint16_t>(index));
        }
}

void VFXWater::SetBackground(const std::string& name)
{
    background_.Create(name, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    // A missing picture does not make Create fail; BeginCapture then only clears the target.
    if (background_.HasImage())
        return;
    if (name.empty())
        LOG_MSG(util::MSG_WARNING, kLog) << "Empty water background!";
    else
        LOG_MSG(util::MSG_WARNING, kLog) << "Could not create water background: " << name;
}

VFXWater::Span VFXWater::VisibleCells(const math::Vec2& view) const
{
    const float left = view.x - position_.x;
    const float top = view.y - position_.y;
    // Both ends are held within 1 and columns_ - 2 (rows likewise), so reading a neighbour never
    // leaves the arrays. A view far past the water puts both ends on the same cell, and the step
    // then has nothing to do.
    return Span{SightIndex((left - kNearMargin) / cellWidth_, columns_ - 2),
                SightIndex((left + kFarEdge) / cellWidth_, columns_ - 2),
                SightIndex((top - kNearMargin) / cellHeight_, rows_ - 2),
                SightIndex((top + kFarEdge) / cellHeight_, rows_ - 2)};
}

int32_t VFXWater::Height(int32_t cellX, int32_t cellY) const
{
    if (cellX < 0 || cellX >= columns_ || cellY < 0 || cellY >= rows_ || !HasGrid())
        return 0;
    return current_[static_cast<size_t>(cellX + cellY * columns_)];
}

void VFXWater::Update(float dt, const math::Vec2& view)
{
    if (!HasGrid())
        return;
    background_.Tick(dt);
    // Runs on every call, even when no step is due, and before the step, so a drop made in the
    // hook is taken up by a step in this same call.
    OnUpdate(view, 1.0f);
    stepTime_ += dt;
    // One call runs at most one step, and the time gathered is set back to 0 afterwards: a dt of
    // 0.1 gives one step, not three.
    if (!(stepTime_ > kStepTime))
        return;
    const Span sight = VisibleCells(view);
    const int32_t c = columns_;
    for (int32_t y = sight.y0; y < sight.y1; ++y)
        for (int32_t x = sight.x0; x < sight.x1; ++x) {
            const int32_t i = x + y * c;
            if (ground_[i])
                continue;
            // The old height is overwritten in place. This is sound because the neighbours are
            // read from current_ alone, so the order in which cells are visited does not matter.
            int32_t& next = previous_[i];
            // Half the sum of the four neighbours, less the cell's own height one step back. On
            // flat water a single drop of 64 gives each simulated neighbour 64 >> 1 = 32.
            next = ((current_[i - c] + current_[i + c] + current_[i - 1] + current_[i + 1]) >> 1) - next;
            // Damping takes off a 64th: 128 becomes 126. The shift rounds down, so 10 stays 10
            // while -10 becomes -9.
            next -= next >> 6;
        }
    stepTime_ = 0.0f;
    // Exchanges the buffers without copying. The border ring is written by neither the step nor
    // Disturb, so it stays 0 in both arrays and acts as a fixed edge.
    std::swap(current_, previous_);
}

void VFXWater::Disturb(int32_t cellX, int32_t cellY, int32_t value)
{
    if (cellX < 1 || cellX > columns_ - 2 || cellY < 1 || cellY > rows_ - 2 || !HasGrid())
        return;
    const int32_t i = cellX + cellY * columns_;
    if (ground_[i])
        return;
    // Replaces the height rather than adding to it, so a second drop on the cell before the next
    // step overrides the first. The neighbours feel it from the next step on.
    current_[i] = std::clamp(value, 0, kMaxDrop);
}

void VFXWater::DisturbAt(const math::Vec2& point, float strength)
{
    if (!HasGrid())
        return;
    // Adding 0.5 before floor rounds to the nearest cell: with the water at x 0 and cells 0.01
    // wide, 0.237 becomes 23.7 and then 24.
    const float x = std::floor((point.x - position_.x) / cellWidth_ + 0.5f);
    const float y = std::floor((point.y - position_.y) / cellHeight_ + 0.5f);
    // Tested as floats, before the casts, so huge values and NaN are turned away while still
    // harmless. Border cells pass here and are refused by Disturb.
    if (!(x >= 0.0f && x < static_cast<float>(columns_) && y >= 0.0f && y < static_cast<float>(rows_)))
        return;
    // Disturb clamps to [0, 75]; clamping first keeps the truncation defined.
    const int32_t value =
        strength > 0.0f ? static_cast<int32_t>(std::min(strength, static_cast<float>(kMaxDrop + 1))) : 0;
    Disturb(static_cast<int32_t>(x), static_cast<int32_t>(y), value);
}

// Only the flags are reset; the cells keep their stored heights and carry on from those.
void VFXWater::ClearGround() { std::fill(ground_.begin(), ground_.end(), 0); }

bool VFXWater::BeginCapture(const math::Vec2& offset, float /*unused*/)
{
    Graphics* graphics = Graphics::Get();
    // BeginRender comes last, so a false result leaves no open render pass. EndCapture belongs
    // after a true result only.
    if (!graphics || !target_ || !target_->BeginRender())
        return false;
    target_->Clear(0);
    if (const Image* picture = background_.Texture()) {
        background_.BindTexture();
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        // How often the picture fits across the screen: 1024 pixels over a 256 pixel picture give
        // 4. The offset is multiplied by the same factor, which keeps it in screen fractions.
        const float a = static_cast<float>(screen.width) / static_cast<float>(picture->width);
        const float b = static_cast<float>(screen.height) / static_cast<float>(picture->height);
        // Both axes reversed, the picture repeated a by b times.
        ScreenVertex* vertices = Graphics::GetQuadVertices();
        const uint32_t count = Graphics::BuildQuad(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f),
                                                   math::Vec2(offset.x * a, offset.y * b),
                                                   math::Vec2(-(a + offset.x * a), -(b + offset.y * b)), kWhite,
                                                   vertices);
        // With blending off the picture overwrites the cleared target whatever its alpha; it is
        // switched on again for the scene the owner draws next.
        graphics->SetRenderState(kRsAlphaBlend, 0);
        graphics->DrawArray(vertices, count, kPrimTriangleList);
        graphics->SetRenderState(kRsAlphaBlend, 1);
    }
    return true;
}

void VFXWater::EndCapture()
{
    if (target_)
        target_->EndRender();
}

void VFXWater::Render(const math::Vec2& view, float /*zoom*/)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !HasGrid() || vertices_.empty() || !target_ || !target_->valid)
        return;
    const Span sight = VisibleCells(view);
    // Near the grid's far edges the mesh slides back inside it, so that it
    // always has the size its index list was built for.
    const int32_t x0 = std::min(sight.x0, columns_ - 1 - meshColumns_);
    // With 100 rows and 40 mesh rows, y0 is at most 59, so the last row drawn is 98 and its lower
    // neighbour is row 99, the border. A mesh has at most rows_ - 2 rows, so y0 cannot fall below
    // 1.
    const int32_t y0 = std::min(sight.y0, rows_ - 1 - meshRows_);
    const int32_t xEnd = x0 + meshColumns_;
    const int32_t yEnd = y0 + meshRows_;

    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const auto screenW = static_cast<float>(screen.width);
    const auto screenH = static_cast<float>(screen.height);
    const auto targetW = static_cast<float>(targetWidth_);
    const auto targetH = static_cast<float>(targetHeight_);
    const int32_t c = columns_;
    uint32_t count = 0;
    for (int32_t y = y0; y < yEnd; ++y)
        for (int32_t x = x0; x < xEnd; ++x) {
            const int32_t i = x + y * c;
            // The - 1 puts cell 1, the first a mesh can start with, on the water's left edge.
            const float sx = position_.x + static_cast<float>(x - 1) * cellWidth_ - view.x;
            const float sy = position_.y + static_cast<float>(y - 1) * cellHeight_ - view.y;
            // The slope is the difference between opposite neighbours, so flat water gives 0 and
            // shows the capture undistorted.
            const int32_t hx = current_[i - 1] - current_[i + 1];
            const int32_t hy = current_[i - c] - current_[i + c];
            // The edge texels are never sampled.
            const float u = std::clamp(kBend * static_cast<float>(hx) / static_cast<float>(columns_) +
                                           sx * (screenW / targetW),
                                       1.0f / targetW, (targetW - 1.0f) / targetW);
            // The screen covers only part of a larger target, so screen fractions are scaled down:
            // with 768 of 1024 rows in use, sy 0.5 becomes 0.375. The slope shifts that: hy 50
            // over 100 rows adds 0.1 x 50 / 100 = 0.05.
            const float v = std::clamp(kBend * static_cast<float>(hy) / static_cast<float>(rows_) +
                                           sy * (screenH / targetH),
                                       1.0f / targetH, (targetH - 1.0f) / targetH);
            uint32_t colour = kWhite;
            if (shading) {
                const auto slope = static_cast<float>(hx);
                // Ground gets colour 0, alpha included, and other points are opaque. Only the
                // horizontal slope tints: with a tint of 200, slope 30 gives 230, and slope 80
                // gives 280, which is capped at 255.
                colour = ground_[i] ? 0u
                                    : 0xFF000000u | TintChannel(std::trunc(slope + tint.x)) << 16 |
                                          TintChannel(std::trunc(slope + tint.y)) << 8 |
                                          TintChannel(std::trunc(slope + tint.z));
            }
            ScreenVertex& vertex = vertices_[count++];
            vertex.x = sx * screenW + static_cast<float>(Graphics::BorderX);
            vertex.y = sy * screenH + static_cast<float>(Graphics::BorderY);
            vertex.z = 0.0f;
            // The position is already in pixels, so a rhw of 1 keeps perspective out of it.
            vertex.rhw = 1.0f;
            vertex.colour = colour;
            const math::Vec2 mapped = MapToTexture(*target_, math::Vec2(u, v));
            vertex.u = mapped.x;
            vertex.v = mapped.y;
        }
    if (count == 0)
        return;
    target_->Bind(0);
    // The loop above wrote the points row by row, meshColumns_ to a row, which is the numbering
    // BuildIndices assumes. Changing either order means changing both.
    graphics->DrawIndexed(vertices_.data(), count, indices_.data(), static_cast<uint32_t>(indices_.size()),
                          kPrimTriangleList);
}

void VFXWater::RenderDebug(const math::Vec2& view)
{
    if (!HasGrid())
        return;
    dd::DdMan& debug = dd::DdMan::Instance();
    const math::Vec2 cell(cellWidth_, cellHeight_);
    for (int32_t i = 0; i + 1 < meshColumns_; ++i)
        for (int32_t j = 0; j + 1 < meshRows_; ++j) {
            const math::Vec2 corner(position_.x + static_cast<float>(i) * cellWidth_ - view.x,
                                    position_.y + static_cast<float>(j) * cellHeight_ - view.y);
            // ground_ is laid out by grid cell, so its row length is columns_, not meshColumns_.
            debug.AddBox2D(corner, corner + cell, ground_[i + j * columns_] ? kDebugGround : kWhite, false);
        }
}

} // namespace vfx
