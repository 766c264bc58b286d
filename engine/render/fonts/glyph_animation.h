#pragma once
// Text animations: the glyphs of a drawn text move one after another (hop,
// drop in from the top of the screen, grow out of their centre, unfold),
// each starting a little after the one before, and the run may repeat
// after a pause. An animation draws nothing: the font it is attached to
// hands it every glyph's six fresh vertices in the vertex batch and it moves
// them in place.
//
// The owner (a text element) creates animations through the factory by key,
// writes the key into `kind`, gives the text and calls Configure; then every
// frame SetText and Tick, and it drops the animation once `finished` is set.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"
#include "engine/num/named_set.h"
#include "engine/num/param_set.h"

class Font;
struct FontGlyph;
struct ScreenVertex;
struct TextLine;

class FontAnimation {
public:
    using FinishedCallback = void (*)(FontAnimation* animation, void* userData);

    explicit FontAnimation(const std::string& parameters);
    virtual ~FontAnimation();

    // Reads `params`, a parameter line (num::ParamSet).
    virtual void Configure() = 0;
    // Called once when the animation ends, before onFinished.
    virtual void OnFinish() {}
    // Called by the base Tick when its counter starts again.
    virtual void OnRepeat() {}
    virtual void Restart();
    virtual void Tick(float dt);
    virtual void SetText(const std::u16string& newText);
    // A glyph's six vertices were just written: batch[vertexCount - 6] to
    // batch[vertexCount - 1]. The count may be changed.
    virtual void OnGlyph(Font& font, const FontGlyph& glyph, TextLine* lines, int32_t lineIndex, int32_t charIndex,
                         ScreenVertex* batch, uint32_t& vertexCount);
    // A batch is about to be drawn; bounds in pixels. The count may be changed.
    virtual void OnBatch(Font& font, const math::Vec2& boundsMin, const math::Vec2& boundsMax, ScreenVertex* batch,
                         uint32_t& vertexCount);
    virtual bool IsActive() const;
    virtual bool Repeats() const;

    // Once: finished, OnFinish, then onFinished.
    void Finish();

    std::u16string text;
    std::string kind;   // the factory key, written by the owner
    std::string params; // the parameter text given at construction
    math::Counter counter;
    bool finished = false;
    FinishedCallback onFinished = nullptr;
    void* userData = nullptr;

    FontAnimation(const FontAnimation&) = delete;
    FontAnimation& operator=(const FontAnimation&) = delete;
};

// The per-glyph machinery of the four kinds: one record per character
// index drawn, each waiting for its turn and then animating.
class FontAnimGlyphBase : public FontAnimation {
public:
    struct GlyphAnim {
        math::Counter anim;  // the glyph's own animation
        math::Counter delay; // the wait before it starts
        float minX = 0.0f;   // box of its six vertices when the record was made
        float minY = 0.0f;
        float maxX = 0.0f;
        float maxY = 0.0f;
        bool reversed = false;
        int32_t charIndex = 0;
        int32_t orderIndex = 0;
    };

    explicit FontAnimGlyphBase(const std::string& parameters);
    ~FontAnimGlyphBase() override;

    void Configure() override;
    // The glyphs reset at the next Tick.
    void Restart() override;
    void Tick(float dt) override;
    // A text that differs other than in letter case drops the records, so
    // the run starts again with the next drawing.
    void SetText(const std::u16string& newText) override;
    void OnGlyph(Font& font, const FontGlyph& glyph, TextLine* lines, int32_t lineIndex, int32_t charIndex,
                 ScreenVertex* batch, uint32_t& vertexCount) override;
    bool IsActive() const override;
    bool Repeats() const override;

    // Moves the glyph's vertices for its progress.
    virtual void AnimateGlyph(GlyphAnim& record, Font& font, const FontGlyph& glyph, TextLine* lines,
                              int32_t lineIndex, int32_t charIndex, ScreenVertex* batch, uint32_t& vertexCount) = 0;
    virtual void ConfigureKind(const num::ParamSet& parameters) = 0;
    // The glyph waits for its turn.
    virtual void WaitGlyph(GlyphAnim& record, Font& font, const FontGlyph& glyph, TextLine* lines, int32_t lineIndex,
                           int32_t charIndex, ScreenVertex* batch, uint32_t& vertexCount);
    virtual void OnGlyphAdded(GlyphAnim& record);
    virtual void TickGlyph(GlyphAnim& record, float dt);
    virtual float DefaultTime() const;
    virtual float DefaultDelay() const;
    virtual bool RepeatsByDefault() const;
    virtual bool IsReversed() const;

    num::NamedSet<GlyphAnim*> glyphs{true, false, false}; // keyed by character index; owns
    std::vector<GlyphAnim*> order;                         // in first-drawn order
    float glyphTime = 0.33f;  // seconds of one glyph's animation
    float glyphDelay = 0.4f;  // glyph n starts glyphDelay x glyphTime x n after the first
    bool repeat = true;
    math::Counter startDelay;
    math::Counter repeatPause;
    bool restartPending = false;
    bool reverse = false;
    bool invert = false; // stagger from the end of the text

protected:
    // The progress of the record's animation, turned round when reversed.
    static float Progress(const GlyphAnim& record);
    // Fully transparent while the glyph waits its turn (not in a repeat
    // pause, not reversed).
    void HideWhileWaiting(const GlyphAnim& record, ScreenVertex* batch, uint32_t vertexCount) const;

private:
    void DropRecords();
};

// Hops up and lands; plays forwards whatever "reverse" says.
class FontAnimBounce : public FontAnimGlyphBase {
public:
    using FontAnimGlyphBase::FontAnimGlyphBase;
    void AnimateGlyph(GlyphAnim& record, Font& font, const FontGlyph& glyph, TextLine* lines, int32_t lineIndex,
                      int32_t charIndex, ScreenVertex* batch, uint32_t& vertexCount) override;
    void ConfigureKind(const num::ParamSet& parameters) override;
    bool IsReversed() const override;

    float height = 8.0f; // pixels
};

// Slides down from the top edge of the screen to its place.
class FontAnimDrop : public FontAnimGlyphBase {
public:
    using FontAnimGlyphBase::FontAnimGlyphBase;
    void AnimateGlyph(GlyphAnim& record, Font& font, const FontGlyph& glyph, TextLine* lines, int32_t lineIndex,
                      int32_t charIndex, ScreenVertex* batch, uint32_t& vertexCount) override;
    void ConfigureKind(const num::ParamSet& parameters) override;
    void WaitGlyph(GlyphAnim& record, Font& font, const FontGlyph& glyph, TextLine* lines, int32_t lineIndex,
                   int32_t charIndex, ScreenVertex* batch, uint32_t& vertexCount) override;
    bool RepeatsByDefault() const override;
};

// Grows out of its centre to `scale` times its size.
class FontAnimScale : public FontAnimGlyphBase {
public:
    using FontAnimGlyphBase::FontAnimGlyphBase;
    void AnimateGlyph(GlyphAnim& record, Font& font, const FontGlyph& glyph, TextLine* lines, int32_t lineIndex,
                      int32_t charIndex, ScreenVertex* batch, uint32_t& vertexCount) override;
    void ConfigureKind(const num::ParamSet& parameters) override;

    float scale = 1.2f;
};

// Unfolds from its vertical centre line (horizontal) or its bottom edge.
class FontAnimFlip : public FontAnimGlyphBase {
public:
    FontAnimFlip(const std::string& parameters, bool horizontalFlip);
    void AnimateGlyph(GlyphAnim& record, Font& font, const FontGlyph& glyph, TextLine* lines, int32_t lineIndex,
                      int32_t charIndex, ScreenVertex* batch, uint32_t& vertexCount) override;
    void ConfigureKind(const num::ParamSet& parameters) override;
    void WaitGlyph(GlyphAnim& record, Font& font, const FontGlyph& glyph, TextLine* lines, int32_t lineIndex,
                   int32_t charIndex, ScreenVertex* batch, uint32_t& vertexCount) override;
    bool RepeatsByDefault() const override;

    bool horizontal = true;
};

using FontAnimationFactory = num::MetaFactory1<FontAnimation, const std::string&>;

// The factory by key, the argument being the parameter text: "bounce",
// "drop", "scale", "flip_h" and "flip_v", registered at first use.
FontAnimationFactory& GetFontAnimationFactory();
