#pragma once
// Every font of the program under a name (case ignored), the default font,
// and a queue of formatted text lines (debug and overlay text) that any
// code posts during a frame and the current screen draws with FlushText.
//
// Fonts are rasterised faces made by the renderer (Graphics::CreateFont) or
// bitmap fonts made here by description file name. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/auto_reload.h"
#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/util/string_format.h"

class Font;

// The process's manager is what the font-reload hotkey reloads.
class FontManager : public num::NamedSet<Font*>, public ReloadableFonts {
public:
    static constexpr uint32_t kDefaultColour = 0xFFFFFFFFu;
    // The font FlushText falls back to when there is no default font.
    static constexpr const char* kFallbackFontName = "SmallFont";

    // The process's manager, built on first use; it installs itself as the
    // fonts the reload hotkey reloads.
    static FontManager& Get();

    // A manager of its own (tests); the process's one comes from Get.
    FontManager();
    // Shutdown.
    ~FontManager() override;
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    // Installs the game's font files; an empty face name leaves no default
    // font, else the default becomes the font "Default" of that face.
    void Init(const std::string& faceName, uint32_t size, uint32_t height);
    // The font of that name when it exists (unchanged, whatever the other
    // values); else a new face font from the renderer, created and set up.
    // Null for an empty name or face name, or when the renderer makes none.
    Font* AddFont(const std::string& name, const std::string& faceName, uint32_t size, uint32_t height,
                  uint8_t styleB, uint32_t weight, int32_t charSet);
    // The font of that name, else a new bitmap font loaded from the file;
    // it is kept under the file name even when loading failed (it then
    // draws nothing).
    Font* GetBitmapFont(const std::string& fileName);
    // Releases and deletes the named font. Queued lines that use it fall
    // back to the default font.
    void RemoveFont(const std::string& name);
    // Before a device reset: every font drops its drawing resources.
    void UnloadAll();
    // After it: every font rebuilds them (only once a default font exists).
    void ReloadAll();
    // Releases and deletes every font; no default font afterwards.
    void Shutdown();
    // Every font, in the set's order.
    std::vector<Font*> ListFonts() override;

    Font* GetDefaultFont() const { return defaultFont_; }
    // One of the manager's fonts, or null for none.
    void SetDefaultFont(Font* font) { defaultFont_ = font; }

    // --- Queued text ---------------------------------------------------------
    // Formats are those of printf; a line is cut to util::kFormatLimit bytes.
    // Positions are screen fractions.

    // In the default font and the current colour.
    void Printf(const math::Vec2& position, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // In the given font (null: the default font) and the current colour.
    void PrintfWithFont(Font* font, const math::Vec2& position, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    // In the default font and the given colour.
    void PrintfColour(const math::Vec2& position, uint32_t lineColour, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    // Centred on the position as the default font measures the text.
    void PrintfCentered(const math::Vec2& position, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Centred as the given font (null: the default font) measures it.
    void PrintfCenteredWithFont(Font* font, const math::Vec2& position, const char* format, ...)
        __attribute__((format(printf, 4, 5)));

    // Draws the queued lines in posting order and empties the queue; the
    // colour goes back to kDefaultColour. Without a default font, "SmallFont"
    // or else the first font becomes it; without any font the lines wait.
    void FlushText();

    // The colour of lines posted without one; back to kDefaultColour after
    // every flush.
    uint32_t colour = kDefaultColour;

private:
    struct ProcessWide {};
    explicit FontManager(ProcessWide);

    struct QueuedLine {
        std::string text; // UTF-8
        Font* font;       // null: the default font
        math::Vec2 position;
        uint32_t colour;
    };

    void Post(Font* font, const math::Vec2& position, uint32_t lineColour, std::string text);
    void PostCentered(Font* font, const math::Vec2& position, std::string text);
    // Takes a font out of the default slot and the queue before it goes.
    void Forget(const Font* font);
    // Makes the game's font files known to the system (see the .cpp).
    static void InstallFontFiles();

    Font* defaultFont_ = nullptr; // one of the set's fonts
    std::vector<QueuedLine> queue_;
    bool processWide_ = false;
};
