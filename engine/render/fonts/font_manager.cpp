/*
 * Keeps fonts in a named set and queues text lines that are formatted when posted but drawn when
 * FlushText runs. AddFont and GetBitmapFont look the name up first, so asking again gives back the
 * stored font. The default font and the queued lines hold plain pointers to fonts of the set,
 * which is why Forget clears both before a font is deleted. A line with a null font takes whatever
 * default font is in place at the flush.
 */
#include "engine/render/fonts/font_manager.h"

#include <cstdarg>

#include <utility>

#include "engine/render/fonts/bitmap_font.h"
#include "engine/render/fonts/font.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"

namespace {

constexpr uint8_t kDefaultStyleB = 0;
constexpr uint32_t kDefaultWeight = 500;
constexpr int32_t kDefaultCharSet = 0;
constexpr uint32_t kBitmapWeight = 900;

const math::Vec2 kLineBox(1.0f, 1.0f);

} // namespace

FontManager& FontManager::Get()
{
    static FontManager manager{ProcessWide{}};
    return manager;
}

FontManager::FontManager() : num::NamedSet<Font*>(true, true, false) {}

// The private tag type keeps this constructor for Get, so a manager built by the public one never
// takes over the reload hook.
FontManager::FontManager(ProcessWide) : FontManager()
{
    processWide_ = true;
    ReloadableFonts::Install(this);
}

FontManager::~FontManager()
{
    // The hook goes first, so that a reload can't reach a manager whose fonts are being deleted.
    if (processWide_)
        ReloadableFonts::Install(nullptr);
    Shutdown();
}

void FontManager::Init(const std::string& faceName, uint32_t size, uint32_t height)
{
    // A second call while a font "Default" is still stored gets that font back from AddFont, and
    // the new face and size are ignored.
    InstallFontFiles();
    defaultFont_ = faceName.empty()
                       ? nullptr
                       : AddFont("Default", faceName, size, height, kDefaultStyleB, kDefaultWeight, kDefaultCharSet);
}

Font* FontManager::AddFont(const std::string& name, const std::string& faceName, uint32_t size, uint32_t height,
                           uint8_t styleB, uint32_t weight, int32_t charSet)
{
    if (name.empty() || faceName.empty())
        return nullptr;
    if (Font* existing = Find(name))
        return existing;
    Graphics* graphics = Graphics::Get();
    if (!graphics) {
        LOG_MSG(util::MSG_ERROR, "font_manager") << "Unable to create font " << name << ": no renderer";
        return nullptr;
    }
    Font* font = graphics->CreateFont(name);
    if (!font)
        return nullptr;
    font->Create(faceName, size, height, styleB, 0, weight);
    // Setup repeats the values given to Create and adds the character set, which Create has no
    // parameter for.
    font->Setup(faceName, size, height, weight, charSet, styleB);
    Add(name, font);
    return font;
}

Font* FontManager::GetBitmapFont(const std::string& fileName)
{
    // File names and font names share one set, so a face font stored under this name would be
    // returned here too.
    if (Font* existing = Find(fileName))
        return existing;
    auto* font = new BitmapFont(fileName);
    font->Create(fileName, 0, 0, 0, 0, kBitmapWeight);
    Add(fileName, font);
    return font;
}

void FontManager::RemoveFont(const std::string& name)
{
    Font* font = Find(name);
    if (!font)
        return;
    font->Release();
    // Has to come before Remove, which deletes the font: afterwards the default slot and the queue
    // would hold a dangling pointer.
    Forget(font);
    Remove(name, true);
}

void FontManager::UnloadAll()
{
    for (const Item item : *this)
        item.value->Unload();
}

void FontManager::ReloadAll()
{
    if (!defaultFont_)
        return;
    for (const Item item : *this)
        item.value->Reload();
}

void FontManager::Shutdown()
{
    defaultFont_ = nullptr;
    for (const Item item : *this) {
        item.value->Release();
        // The queued lines themselves survive the shutdown with a null font, and can still be
        // drawn once a new default font exists.
        Forget(item.value);
    }
    Clear();
    // Nothing to uninstall: InstallFontFiles added nothing to any system
    // table (see font_manager_files.cpp).
}

std::vector<Font*> FontManager::ListFonts()
{
    std::vector<Font*> fonts;
    for (const Item item : *this)
        fonts.push_back(item.value);
    return fonts;
}

void FontManager::Forget(const Font* font)
{
    if (defaultFont_ == font)
        defaultFont_ = nullptr;
    for (QueuedLine& line : queue_)
        if (line.font == font)
            line.font = nullptr;
}

// The printf-style posts format under the C locale, cut to the format limit.
void FontManager::Printf(const math::Vec2& position, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The colour is copied into the line here, so changing it later affects only lines posted
    // after that.
    Post(nullptr, position, colour, util::FormatV(format, args));
    va_end(args);
}

void FontManager::PrintfWithFont(Font* font, const math::Vec2& position, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Post(font, position, colour, util::FormatV(format, args));
    va_end(args);
}

void FontManager::PrintfColour(const math::Vec2& position, uint32_t lineColour, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Post(nullptr, position, lineColour, util::FormatV(format, args));
    va_end(args);
}

void FontManager::PrintfCentered(const math::Vec2& position, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    PostCentered(nullptr, position, util::FormatV(format, args));
    va_end(args);
}

void FontManager::PrintfCenteredWithFont(Font* font, const math::Vec2& position, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    PostCentered(font, position, util::FormatV(format, args));
    va_end(args);
}

void FontManager::Post(Font* font, const math::Vec2& position, uint32_t lineColour, std::string text)
{
    queue_.push_back(QueuedLine{std::move(text), font, position, lineColour});
}

void FontManager::PostCentered(Font* font, const math::Vec2& position, std::string text)
{
    // Half the measured size is taken off: a text 0.2 wide centred on 0.5 starts at 0.4. With
    // neither a given nor a default font there is nothing to measure with, and the position is
    // used as it stands.
    math::Vec2 centred = position;
    if (Font* measuring = font ? font : defaultFont_) {
        math::Vec2 measuredAt(0.0f, 0.0f);
        math::Vec2 measured(0.0f, 0.0f);
        measuring->MeasureText(text, kLineBox, measuredAt, measured, Font::kMeasureFlags);
        centred.x -= measured.x * 0.5f;
        centred.y -= measured.y * 0.5f;
    }
    Post(font, centred, colour, std::move(text));
}

void FontManager::FlushText()
{
    if (!defaultFont_) {
        LOG_MSG(util::MSG_WARNING, "font_manager") << "Invalid default font!";
        if (Count() == 0) {
            // The lines wait for a font.
            LOG_MSG(util::MSG_WARNING, "font_manager") << "No valid fonts!!";
            return;
        }
        // The font found here stays the default for later flushes too, so the warning is not
        // repeated each time.
        defaultFont_ = Find(kFallbackFontName);
        if (!defaultFont_ && begin() != end())
            defaultFont_ = (*begin()).value;
        if (!defaultFont_)
            return;
    }
    for (QueuedLine& line : queue_) {
        // Resolved at drawing time, so lines posted before a change of default font follow the new
        // one.
        if (!line.font)
            line.font = defaultFont_;
        // Flags of 0 mean left and top alignment, so the position is the top-left corner of the
        // text; centred lines were already moved when posted.
        line.font->DrawText(line.text, line.position, kLineBox, 0, line.colour);
    }
    queue_.clear();
    colour = kDefaultColour;
    defaultFont_->Flush();
}
