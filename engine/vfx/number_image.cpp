/*
 * Turns an integer into a row of textured quads cut from one strip image. Load reads a Lua file
 * and passes what it finds to SetImage, which sets the image, coords and size together. Codes
 * turns a value into glyph codes, and both CountGlyphs and BuildQuads go through it, so a buffer
 * sized by the first fits the second as long as timeMode stays the same in between. BuildQuads
 * draws at the glyph size it is given, not at the stored one, and leaves binding and drawing to
 * the caller.
 */
#include "engine/vfx/number_image.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/surface.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace vfx {

namespace {

// The separator and the colon are this share of a cell wide.
constexpr float kNarrowShare = 0.3f;

bool IsNarrow(int32_t code) { return code == NumberImage::kSeparator || code == NumberImage::kColon; }

} // namespace

const NumberImage::Coords& NumberImage::DefaultCoords()
{
    // These are edges, not widths: digit 3 runs from 0.25428572 to 0.33714285, about 0.083 of the
    // strip.
    static const Coords defaults = {0.0f,       0.09142857f, 0.15857142f, 0.25428572f, 0.33714285f,
                                    0.4242857f, 0.51f,       0.5885714f,  0.6785714f,  0.75714284f,
                                    0.8457143f, 0.88285714f, 0.88285714f, 0.0f};
    return defaults;
}

NumberImage::NumberImage() : coords(DefaultCoords()) {}

// Defined here because the header only declares Image, and the unique_ptr needs the complete type
// to delete it.
NumberImage::~NumberImage() = default;

void NumberImage::Load(const std::string& path)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_ERROR, "number_image") << "Unable to load UINumber ini file " << path << "!";
        return;
    }
    const luaplus::Value number = state->Globals().Field("Number");
    if (!number.IsTable())
        return;
    // Starting from the defaults lets a missing or short list keep the standard edges. Lua counts
    // from 1 and the array from 0, hence i - 1.
    Coords read = DefaultCoords();
    const luaplus::Value list = number.Field("Coords");
    if (list.IsTable())
        for (int32_t i = 1; i <= kCoordCount; ++i)
            read[i - 1] = script::ToFloat(list.Entry(i), read[i - 1]);
    SetImage(script::GetString(number, "Image", ""), read, script::GetVec2(number, "Size", {0.02f, 0.03f}));
}

void NumberImage::SetImage(const std::string& imageName, const Coords& glyphCoords, const math::Vec2& glyphSize)
{
    Graphics* graphics = Graphics::Get();
    // An empty name or a missing renderer drops the previous image; coords and size are still
    // replaced below.
    image_.reset(graphics && !imageName.empty() ? graphics->LoadImage(imageName) : nullptr);
    // A held image implies a renderer here, since the line above leaves none without it.
    if (image_ && image_->GetSurface()) {
        image_->GetSurface()->persistent = true;
        graphics->SetTexture(0, image_.get());
    }
    coords = glyphCoords;
    size = glyphSize;
}

void NumberImage::Bind() const
{
    Graphics* graphics = Graphics::Get();
    if (graphics && image_)
        graphics->SetTexture(0, image_.get());
}

int32_t NumberImage::Codes(int32_t value, int32_t* out) const
{
    // Filled from the least significant glyph up and turned round at the end.
    int32_t reversed[kMaxGlyphs];
    int32_t count = 0;
    if (timeMode) {
        // For 754 seconds the codes go in as 4, 3, colon, 2, 1 and come out as 12:34.
        const int32_t seconds = std::clamp(value, 0, kMaxSeconds);
        const int32_t minutes = seconds / 60;
        reversed[count++] = seconds % 60 % 10;
        reversed[count++] = seconds % 60 / 10;
        if (minutes >= 1) {
            reversed[count++] = kColon;
            reversed[count++] = minutes % 10;
        }
        if (minutes >= 10)
            reversed[count++] = minutes / 10;
    } else {
        // The magnitude of the most negative value does not fit 32 bits.
        int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
        int32_t digits = 0;
        // The body runs once even for 0, which therefore shows a single digit.
        do {
            // The separator goes in only when another digit follows, so 123 gets none and 1234567
            // becomes 1, 234, 567 in groups. The lowest 32-bit value fills kMaxGlyphs exactly: ten
            // digits, three separators and the minus.
            if (digits > 0 && digits % 3 == 0)
                reversed[count++] = kSeparator;
            reversed[count++] = static_cast<int32_t>(magnitude % 10);
            magnitude /= 10;
            ++digits;
        } while (magnitude > 0);
        // Added last, so that the reversal puts it in front.
        if (value < 0)
            reversed[count++] = kMinus;
    }
    std::reverse_copy(reversed, reversed + count, out);
    return count;
}

int32_t NumberImage::CountGlyphs(int32_t value) const
{
    int32_t codes[kMaxGlyphs];
    return Codes(value, codes);
}

int32_t NumberImage::BuildQuads(const math::Vec2& glyphSize, const math::Vec2& position, int32_t value,
                                ScreenVertex* out, uint32_t colour) const
{
    int32_t codes[kMaxGlyphs];
    const int32_t count = Codes(value, codes);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const math::Vec2 cell(glyphSize.x * width, glyphSize.y * height);
    float penX = position.x * width + static_cast<float>(Graphics::BorderX);
    const float top = position.y * height + static_cast<float>(Graphics::BorderY);
    const float bottom = top + cell.y;
    ScreenVertex* v = out;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t code = codes[i];
        // With a cell 20 pixels wide, a separator advances 6, so 1234 takes 4 x 20 + 6 = 86
        // pixels.
        const float advance = IsNarrow(code) ? kNarrowShare * cell.x : cell.x;
        const float left = penX;
        const float right = penX + advance;
        const float u0 = coords[code];
        const float u1 = coords[code + 1];
        // Two triangles sharing the diagonal from bottom right to top left; v is 0 at the top
        // edge.
        const struct {
            float x, y, u, v;
        } corners[kVerticesPerGlyph] = {{left, bottom, u0, 1.0f},  {left, top, u0, 0.0f},
                                        {right, bottom, u1, 1.0f}, {right, top, u1, 0.0f},
                                        {right, bottom, u1, 1.0f}, {left, top, u0, 0.0f}};
        for (const auto& corner : corners) {
            *v = ScreenVertex();
            v->x = corner.x;
            v->y = corner.y;
            v->colour = colour;
            v->u = corner.u;
            v->v = corner.v;
            ++v;
        }
        penX = right;
    }
    return count * kVerticesPerGlyph;
}

} // namespace vfx
