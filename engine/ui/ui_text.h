#pragma once
// The text element of every widget and the engine's text box: the text
// (a key of the text table when localised), its font, alignment, colour,
// scale and rotation inside the owner's rectangle; in edit mode a caret,
// a selection, the editing keys, the clipboard, a character filter, a
// length limit, key repeat and password masking; and a queue of glyph
// animations of which the first runs.
//
// Positions and sizes are screen fractions. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"

class Font;
class FontAnimation;

namespace ui {

class UISprite;
class UIWidget;

class UIText {
public:
    using CharFilter = bool (*)(char16_t character);

    enum HAlign : int32_t { kHCentre = 0, kHLeft = 1, kHRight = 2 };
    enum VAlign : int32_t { kVCentre = 0, kVTop = 1, kVBottom = 2 };

    static constexpr int32_t kDefaultMaxLength = 256;
    static constexpr float kRepeatPeriod = 1.0f;

    UIText();
    ~UIText();
    // A copy takes the texts, layout, caret, flags, owner and filter; it
    // makes its own caret sprite when it first draws one, and its own
    // animations of the same kinds, started afresh.
    UIText(const UIText& other);
    UIText& operator=(const UIText& other);

    // The inner rectangle is the given one less the margin on each side.
    void SetRect(const math::Vec2& position, const math::Vec2& extent);
    // "center", "left", "right" and "center", "top", "bottom" (case
    // ignored); any other name centres.
    void SetHAlign(const std::string& alignName);
    void SetVAlign(const std::string& alignName);
    static const char* HAlignName(int32_t align);
    static const char* VAlignName(int32_t align);
    // The font of that name, else the font manager's default font.
    void SetFont(const std::string& name);
    // In edit mode the caret and the selection end go to the text's end.
    void SetText(const std::u16string& text);
    // Appends the text's translation (or the text) to what is shown.
    void AppendText(const std::u16string& text);
    // Refused while the current scale is not positive.
    void SetScale(float value);
    // Edit mode, with the swear-word filter.
    void SetEditable(bool on);

    // The font again, the translation, the measured size, then Layout.
    void Relayout();
    // Places the measured text in the inner rectangle by the alignment.
    void Layout();
    // The caret or selection box, when the caret or the selection end moved.
    void LayoutCaret();
    // Cuts the text to its longest prefix that fits; true when it cut.
    bool FitText();
    // 1 + the index of the character under the point (1 left of the text,
    // length + 1 right of it).
    int32_t IndexAtPoint(const math::Vec2& point);
    void ClickCaret(const math::Vec2& point);
    void SelectAll();
    void SelectRange(const math::Vec2& from, const math::Vec2& to);
    // The owner's point test, else the laid-out text's rectangle.
    bool Contains(const math::Vec2& point) const;

    // Editing keys by virtual-key code, typed characters, a held key.
    void OnKeyDown(int32_t key);
    void OnChar(char16_t character);
    void OnKeyRepeat(int32_t key);
    // The first animation runs; a finished one gives way to the next.
    void Tick(float dt);
    // Runs the key-repeat timer while the element edits with the focus.
    void TickRepeat();
    // Draws at ((inner rectangle) - origin) x zoom, and the caret while the
    // element has the text focus.
    void Render(const math::Vec2& origin, float zoom);

    // Null for a key the font-animation factory does not know.
    FontAnimation* AddAnimation(const std::string& key, const std::string& parameters);
    // "key[parameters]".
    FontAnimation* AddAnimationSpec(const std::string& spec);
    FontAnimation* FindAnimation(const std::string& key) const;
    // The animation that runs: the first of the queue, or null.
    FontAnimation* RunningAnimation() const;
    // All, or only the first.
    void ClearAnimations(bool all);
    // A queued animation does not repeat.
    bool HasFiniteAnimation() const;

    Font* GetFont() const { return font; }
    const std::string& GetFontName() const { return fontName; }

    // Digits while Shift is up, and letters; nothing else.
    static bool NameCharFilter(char16_t character);

    math::Vec2 textPos;  // the laid-out text's top-left corner
    math::Vec2 textSize; // its measured extent
    math::Vec2 margin{0.005f, 0.005f};
    int32_t vAlign = kVCentre;
    int32_t hAlign = kHCentre;
    math::Vec2 rectPos;
    math::Vec2 rectSize;
    math::Vec4 drawnBounds; // min x, min y, max x, max y of the last draw
    std::u16string displayText;
    std::u16string sourceText;
    std::string fontName;
    Font* font = nullptr; // the font manager's
    uint32_t colour = 0xFFFFFFFFu;
    float scale = 1.0f;
    float inverseScale = 1.0f;
    float rotation = 0.0f;
    int32_t caret = 0;
    int32_t selectionEnd = 0; // the selection is [caret, selectionEnd)
    int32_t maxLength = kDefaultMaxLength;
    math::Vec2 caretSize;
    math::Vec2 caretPos; // relative to the inner rectangle's corner plus the margin
    math::Vec2 caretScaledPos;
    math::Counter repeatTimer;
    bool fastRepeat = false;
    bool localize = true;
    bool editable = false;
    bool multiLine = false;
    bool filterSwearing = false;
    bool underline = false;
    UIWidget* owner = nullptr; // events go to it
    bool wraps = false;        // measured taller than 1.9 lines
    bool drawOption = false;
    bool password = false;
    CharFilter charFilter = nullptr;
    bool pixelSnap = true;
    bool checkGlyphs = false;
    bool animationsPaused = false;

private:
    // The flag word every measure and draw of the element passes.
    static constexpr uint32_t kMeasureBase = 0x440;

    struct Measured {
        math::Vec2 position;
        math::Vec2 size;
        int32_t lines = 0;
    };

    // What is drawn: the text, or as many "X" as it has in password mode.
    std::u16string Shown() const;
    // The font's measure of a text against a box; all zero for an empty text.
    Measured Measure(const std::u16string& text, const math::Vec2& box, uint32_t flags) const;
    // Draw and caret flags of the alignment.
    uint32_t AlignFlags(bool forDrawing) const;
    bool HasSelection() const { return selectionEnd > caret; }
    bool HasFocus() const;
    void DrawCaret(const math::Vec2& origin, float zoom);
    // Starts the first queued animation on the current text.
    void StartFirstAnimation();
    // Editing keys; false for keys the table does not handle.
    bool EditKey(int32_t key);
    void Paste();
    void Copy() const;

    std::unique_ptr<UISprite> cursorSprite_;
    std::vector<std::unique_ptr<FontAnimation>> animations_;
    // The caret and selection end of the last caret layout; -1: stale.
    int32_t laidCaret_ = -1;
    int32_t laidEnd_ = -1;
};

} // namespace ui
