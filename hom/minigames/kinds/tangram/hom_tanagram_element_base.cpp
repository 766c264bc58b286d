#include "hom/minigames/kinds/tangram/hom_tanagram_element_base.h"

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"
#include "platform/luaplus/lua_value.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_tanagram_element_base";

// The tints of the looks that have no picture of their own: twelve piece
// colours, the overlay, a highlighted place, a normal place, the picture.
constexpr uint32_t kTints[TngElementBase::kSpriteCount] = {
    0xFFFF80FFu, 0xFFFF00FFu, 0xFFFF0080u, 0xFF8000FFu, 0xFF400080u, 0xFF80FFFFu,
    0xFF004080u, 0xFF0000FFu, 0xFF800040u, 0xFF800080u, 0xFF800080u, 0xFF0080C0u,
    0xFFFF8000u, 0xFF404080u, 0xFF646464u, 0xFFFFFFFFu, 0x00000000u,
};

// The remainder in 0..n-1, also for negative turns.
int32_t Wrap(int32_t value, int32_t n)
{
    const int32_t r = value % n;
    return r < 0 ? r + n : r;
}

} // namespace

TngElementBase::TngElementBase(TngGrid* owner) : grid(owner)
{
    if (!grid)
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
}

uint32_t TngElementBase::Tint(int32_t colourIndex)
{
    return colourIndex >= 0 && colourIndex < kSpriteCount ? kTints[colourIndex] : 0xFFFFFFFFu;
}

bool TngElementBase::SetSymmetry(int32_t n)
{
    if (n < 1 || n > kMaxSymmetry || GetGridRotationCount() % n != 0)
        return false;
    symmetry = n;
    return true;
}

bool TngElementBase::SameRotation(int32_t a, int32_t b) const
{
    const int32_t n = symmetry < 1 ? 1 : symmetry;
    return Wrap(a, n) == Wrap(b, n);
}

int32_t TngElementBase::GetGridRotationCount() const { return grid ? grid->RotationCount() : 1; }

bool TngElementBase::LoadImage(int32_t index, const std::string& name)
{
    if (index < 0 || index >= kSpriteCount || name.empty())
        return false;
    ui::UISprite& sprite = sprites[index];
    sprite.Create(name, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!ui::DeferImageLoading && !sprite.Texture()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Tangram cannot load image" << name;
        return false;
    }
    sprite.size = sprite.GetScaledSize(1.0f);
    sprite.pos = {0.0f, 0.0f};
    return true;
}

void TngElementBase::Read(const luaplus::Value& table)
{
    LoadImage(kMainImage, script::GetString(table, "Image", ""));
    symmetry = script::GetInt(table, "RotationCount", 0);
    // Turns are compared modulo the symmetry: none would divide by zero.
    if (symmetry < 1) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Tangram grid " << (grid ? grid->fileName : std::string()) << ", base "
                                         << MainImage().name << ": RotationCount " << symmetry
                                         << " is read as 1";
        symmetry = 1;
    }
}

void TngElementBase::Write(script::WriteLua& writer) const
{
    writer.WriteString("Image", MainImage().name);
    writer.WriteInt("RotationCount", symmetry);
}

// An element's own steps turn the way its set's steps do: matching counts
// a piece element's turn as the set's steps plus its own, and a place's
// picture must show the turn a piece needs to fit it.
float TngElementBase::SpriteAngle(int32_t steps, float angle) const
{
    return angle + static_cast<float>(steps) * 360.0f / static_cast<float>(GetGridRotationCount());
}

void TngElementBase::Render(const math::Vec2& position, int32_t colourIndex, int32_t steps, float angle)
{
    if (!grid || colourIndex < 0 || colourIndex >= kSpriteCount)
        return;
    ui::UISprite& own = sprites[colourIndex];
    const bool hasOwn = own.HasImage();
    ui::UISprite& sprite = hasOwn ? own : MainImage();
    if (!sprite.HasImage())
        return;
    const uint32_t saved = sprite.colour;
    sprite.pos = position;
    sprite.size = sprite.GetScaledSize(1.0f);
    sprite.rotation = SpriteAngle(steps, angle);
    sprite.colour = hasOwn ? 0xFFFFFFFFu : Tint(colourIndex);
    sprite.RenderRotated();
    sprite.colour = saved;
}

bool TngElementBase::HitTest(const math::Vec2& point, int32_t steps, float angle)
{
    ui::UISprite& sprite = MainImage();
    if (!grid || !sprite.HasImage())
        return false;
    sprite.pos = {0.0f, 0.0f};
    sprite.size = sprite.GetScaledSize(1.0f);
    sprite.rotation = SpriteAngle(steps, angle);
    return sprite.mask ? sprite.HitTest(point, true, 0.0f) : sprite.Contains(point, true, 0.0f);
}

void TngElementBase::Release()
{
    for (ui::UISprite& sprite : sprites)
        sprite.Release();
}

} // namespace hom
