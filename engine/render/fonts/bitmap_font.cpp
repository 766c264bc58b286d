#include "engine/render/fonts/bitmap_font.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/res/res_man.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace {

Image* LoadGraphicsImage(const std::string& name)
{
    Graphics* graphics = Graphics::Get();
    return graphics ? graphics->LoadImage(name) : nullptr;
}

// `Glyph` wins when it is a non-empty string: its first byte, read as a
// signed char as the description files have always been read, so only
// the characters 1 to 127 can be given that way. Others use `GlyphID`.
uint16_t GlyphCode(const luaplus::Value& entry)
{
    const std::string glyph = script::GetString(entry, "Glyph", "");
    if (!glyph.empty())
        return static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(glyph[0])));
    return static_cast<uint16_t>(script::GetInt(entry, "GlyphID", 0));
}

} // namespace

BitmapFont::BitmapFont(const std::string& fontName) : Font(fontName) {}

BitmapFont::~BitmapFont() = default;

bool BitmapFont::Create(const std::string& fileName, uint32_t, uint32_t, uint8_t, uint8_t, uint32_t)
{
    faceName = fileName;
    return Load(fileName);
}

void BitmapFont::SetAltImage(const std::string& imageName)
{
    if (!imageName.empty())
        altImage_.reset(LoadGraphicsImage(imageName));
}

void BitmapFont::Setup(const std::string&, uint32_t, uint32_t, uint32_t, int32_t, uint8_t) {}

void BitmapFont::DrawTextW(const std::u16string& text, const math::Vec2& position, const math::Vec2& box,
                           uint32_t flags, uint32_t colour, uint32_t)
{
    LayoutAndDraw(text, position, box, flags, colour);
}

void BitmapFont::Unload()
{
    // The resource is registered under the name the image was loaded by,
    // which is not the described name when a compressed twin replaced it.
    if (image_ && res::ResMan::IsAlive())
        res::ResMan::Get().ReleaseResource(image_->GetName());
}

void BitmapFont::Reload()
{
    Unload();
    Load(fileName_);
}

void BitmapFont::BindTexture(bool alternate)
{
    Image* chosen = alternate && altImage_ ? altImage_.get() : image_.get();
    Graphics* graphics = Graphics::Get();
    if (chosen && graphics)
        graphics->SetTexture(0, chosen);
}

bool BitmapFont::Load(const std::string& fileName)
{
    fileName_ = fileName;
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, fileName)) {
        LOG_MSG(util::MSG_ERROR, "bitmap_font") << "Unable to load font file " << fileName << "!";
        return false;
    }
    const luaplus::Value globals = state->Globals();
    lineSpacing = script::GetInt(globals, "Offset", 0);
    yOffset = script::GetInt(globals, "PreOffset", 0);

    imageName_ = script::GetString(globals, "Img", "");
    image_.reset(imageName_.empty() ? nullptr : LoadGraphicsImage(imageName_));
    if (!image_)
        return false;
    altImageName_ = script::GetString(globals, "AltImg", "");
    SetAltImage(altImageName_);

    // An image that reports no size would put every glyph at infinity.
    textureWidth = std::max<int32_t>(1, static_cast<int32_t>(image_->width));
    textureHeight = std::max<int32_t>(1, static_cast<int32_t>(image_->height));
    const float texW = static_cast<float>(textureWidth);
    const float texH = static_cast<float>(textureHeight);

    const luaplus::Value glyphs = globals.Field("Font");
    bool first = true;
    int32_t tallest = 0;
    for (int32_t i = 1;; ++i) {
        const luaplus::Value entry = glyphs.Entry(i);
        if (entry.IsNil())
            break;
        if (!entry.IsTable())
            continue;
        auto glyph = std::make_unique<FontGlyph>();
        glyph->imageX = script::GetInt(entry, "x", 0);
        glyph->imageY = script::GetInt(entry, "y", 0);
        glyph->width = script::GetInt(entry, "w", 0);
        glyph->height = script::GetInt(entry, "h", 0);
        glyph->offset = script::GetInt(entry, "Offset", 0);
        glyph->preOffset = script::GetInt(entry, "PreOffset", 0);
        glyph->code = GlyphCode(entry);
        // Entries without a code still set the line height.
        tallest = first ? glyph->height : std::max(tallest, glyph->height);
        first = false;
        if (glyph->code == 0)
            continue;

        const int32_t u1 = script::GetInt(entry, "u1", 0);
        const int32_t v1 = script::GetInt(entry, "v1", 0);
        glyph->cellX = u1;
        glyph->cellY = v1;
        glyph->cellWidth = static_cast<int32_t>(int64_t{script::GetInt(entry, "u2", 0)} - u1);
        glyph->cellHeight = static_cast<int32_t>(int64_t{script::GetInt(entry, "v2", 0)} - v1);
        glyph->u = static_cast<float>(glyph->imageX) / texW;
        glyph->v = static_cast<float>(glyph->imageY) / texH;
        glyph->uSpan = static_cast<float>(glyph->width) / texW;
        glyph->vSpan = static_cast<float>(glyph->height) / texH;
        glyph->pending = 0;
        glyph->lastUseTime = 0.0f;
        // A second glyph for a code is dropped by the table.
        glyphTable.Insert(glyph.release());
    }
    if (!first)
        height = static_cast<uint32_t>(std::max(tallest, 0));
    return true;
}
