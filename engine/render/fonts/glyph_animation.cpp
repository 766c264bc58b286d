/*
 * Times text animations in Tick and applies them in OnGlyph, while the font is writing vertices.
 * In the per-glyph class the first drawing of a character creates its record with a staggered
 * wait; later drawings find it by character index and either hold or animate the glyph. Records
 * stand both in `glyphs`, which owns them, and in `order`, which Tick walks, so the two are filled
 * and emptied together. Configure has to come before the first drawing, because a record copies
 * its times when it is made.
 */
#include "engine/render/fonts/glyph_animation.h"

#include <algorithm>

#include "engine/lang/char_class.h"
#include "engine/render/screen_vertex.h"

namespace {

constexpr uint32_t kGlyphVertices = 6;

} // namespace

// --- FontAnimation -----------------------------------------------------------

FontAnimation::FontAnimation(const std::string& parameters) : params(parameters) {}

FontAnimation::~FontAnimation() = default;

void FontAnimation::Restart()
{
    counter.Restart();
}

void FontAnimation::Tick(float dt)
{
    if (!IsActive())
        return;
    counter.Tick(dt);
    if (!counter.IsExpired())
        return;
    if (Repeats()) {
        counter.Restart();
        OnRepeat();
    } else {
        Finish();
    }
}

void FontAnimation::SetText(const std::u16string& newText)
{
    text = newText;
}

void FontAnimation::OnGlyph(Font&, const FontGlyph&, TextLine*, int32_t, int32_t, ScreenVertex*, uint32_t&) {}

void FontAnimation::OnBatch(Font&, const math::Vec2&, const math::Vec2&, ScreenVertex*, uint32_t&) {}

bool FontAnimation::IsActive() const
{
    return counter.duration > 0.0f;
}

bool FontAnimation::Repeats() const
{
    return false;
}

void FontAnimation::Finish()
{
    if (finished)
        return;
    // Set before the callbacks, so a Finish call from inside one of them returns at once.
    finished = true;
    OnFinish();
    if (onFinished)
        onFinished(this, userData);
}

// --- FontAnimGlyphBase -------------------------------------------------------

FontAnimGlyphBase::FontAnimGlyphBase(const std::string& parameters) : FontAnimation(parameters)
{
    startDelay.Start(0.1f);
    repeatPause.Start(1.0f);
}

FontAnimGlyphBase::~FontAnimGlyphBase() = default; // the set deletes the records

void FontAnimGlyphBase::Configure()
{
    const num::ParamSet parameters(params);
    // The defaults come from virtual methods, which a base constructor cannot dispatch to the
    // derived kind, so they are read only after construction.
    glyphTime = parameters.GetFloat("time", DefaultTime());
    glyphDelay = parameters.GetFloat("delay", DefaultDelay());
    reverse = parameters.GetFlag("reverse", false);
    invert = parameters.GetFlag("invert", false);
    // Which flag counts depends on the kind: bounce and scale run again unless given "norepeat",
    // drop and flip run once unless given "repeat".
    repeat = RepeatsByDefault() ? !parameters.GetFlag("norepeat", false) : parameters.GetFlag("repeat", false);

    const float start = parameters.GetFloat("startdelay", -1.0f);
    if (start > 0.0f)
        startDelay.Start(start);
    else
        startDelay.remaining = -1.0f; // no start delay

    repeatPause.duration = parameters.GetFloat("repeatdelay", 1.0f);
    repeatPause.remaining = -1.0f; // the first run does not wait

    restartPending = false;
    ConfigureKind(parameters);
}

void FontAnimGlyphBase::Restart()
{
    restartPending = true;
}

void FontAnimGlyphBase::Tick(float dt)
{
    if (finished)
        return;
    if (!startDelay.IsExpired()) {
        startDelay.Tick(dt);
        return;
    }
    if (!repeatPause.IsExpired()) {
        repeatPause.Tick(dt);
        return;
    }

    // A glyph whose counter runs out during this Tick still clears the flag, so the end of the run
    // is noticed one Tick later.
    bool allDone = true;
    for (GlyphAnim* record : order) {
        if (restartPending) {
            record->anim.Restart();
            record->delay.Restart();
            allDone = false;
        } else if (!record->delay.IsExpired()) {
            record->delay.Tick(dt);
            allDone = false;
        } else if (!record->anim.IsExpired()) {
            record->anim.Tick(dt);
            allDone = false;
        }
        TickGlyph(*record, dt);
    }
    // Without the test for records, a text that has not been drawn yet would count as finished.
    if (!order.empty() && allDone) {
        if (repeat) {
            restartPending = true;
            return;
        }
        Finish();
    }
    if (restartPending) {
        // Both Restart and an automatic repeat arrive here after the loop has reset the records,
        // so the pause passes with the glyphs back at their start.
        repeatPause.Restart();
        restartPending = false;
    }
}

void FontAnimGlyphBase::DropRecords()
{
    // `order` holds the same pointers that the set deletes, so neither may be cleared alone.
    order.clear();
    glyphs.Clear();
}

void FontAnimGlyphBase::SetText(const std::u16string& newText)
{
    // A change of letter case alone keeps the records and their progress; the new text is still
    // stored below.
    if (!lang::EqualNoCase(newText, text)) {
        DropRecords();
        if (IsActive())
            counter.Restart();
    }
    text = newText;
}

void FontAnimGlyphBase::OnGlyph(Font& font, const FontGlyph& glyph, TextLine* lines, int32_t lineIndex,
                                int32_t charIndex, ScreenVertex* batch, uint32_t& vertexCount)
{
    // The count is unsigned, so stepping back six vertices from a smaller one would wrap.
    if (vertexCount < kGlyphVertices)
        return;
    const uint32_t key = static_cast<uint32_t>(charIndex);
    if (GlyphAnim* found = glyphs.FindByKey(key)) {
        if (found->orderIndex < 0 || static_cast<size_t>(found->orderIndex) >= order.size())
            return;
        GlyphAnim& record = *order[static_cast<size_t>(found->orderIndex)];
        if (record.delay.IsExpired())
            AnimateGlyph(record, font, glyph, lines, lineIndex, charIndex, batch, vertexCount);
        else
            WaitGlyph(record, font, glyph, lines, lineIndex, charIndex, batch, vertexCount);
        return;
    }

    auto* record = new GlyphAnim;
    record->charIndex = charIndex;
    const int32_t n = static_cast<int32_t>(order.size());
    record->orderIndex = n;
    int32_t step = n;
    // With invert the last glyph goes first: in a five-character text glyph 0 gets step 4 and
    // glyph 4 gets step 0. Glyphs beyond the text's length are clamped to step 0.
    if (invert) {
        const int32_t length = static_cast<int32_t>(text.size());
        step = std::clamp(length - n - 1, 0, length);
    }
    // With the default 0.33 s and 0.4 one step is 0.132 s, so step 3 waits 0.396 s and
    // neighbouring glyphs overlap in their movement.
    record->delay.Start(glyphDelay * glyphTime * static_cast<float>(step));
    record->anim.Start(glyphTime);

    const ScreenVertex* quad = batch + (vertexCount - kGlyphVertices);
    record->minX = record->maxX = quad[0].x;
    record->minY = record->maxY = quad[0].y;
    for (uint32_t i = 1; i < kGlyphVertices; ++i) {
        record->minX = std::min(record->minX, quad[i].x);
        record->maxX = std::max(record->maxX, quad[i].x);
        record->minY = std::min(record->minY, quad[i].y);
        record->maxY = std::max(record->maxY, quad[i].y);
    }
    record->reversed = IsReversed();

    glyphs.AddByKey(key, record);
    order.push_back(record);
    OnGlyphAdded(*record);
    WaitGlyph(*record, font, glyph, lines, lineIndex, charIndex, batch, vertexCount);
}

bool FontAnimGlyphBase::IsActive() const
{
    return false;
}

bool FontAnimGlyphBase::Repeats() const
{
    return repeat;
}

void FontAnimGlyphBase::WaitGlyph(GlyphAnim&, Font&, const FontGlyph&, TextLine*, int32_t, int32_t, ScreenVertex*,
                                  uint32_t&)
{
}

void FontAnimGlyphBase::OnGlyphAdded(GlyphAnim&) {}

void FontAnimGlyphBase::TickGlyph(GlyphAnim&, float) {}

float FontAnimGlyphBase::DefaultTime() const
{
    return 0.33f;
}

float FontAnimGlyphBase::DefaultDelay() const
{
    return 0.4f;
}

bool FontAnimGlyphBase::RepeatsByDefault() const
{
    return true;
}

bool FontAnimGlyphBase::IsReversed() const
{
    return reverse;
}

float FontAnimGlyphBase::Progress(const GlyphAnim& record)
{
    const float p = record.anim.GetProgress();
    return record.reversed ? 1.0f - p : p;
}

void FontAnimGlyphBase::HideWhileWaiting(const GlyphAnim& record, ScreenVertex* batch, uint32_t vertexCount) const
{
    // A reversed run starts from the glyph in full, so it stays visible while it waits; during a
    // repeat pause the whole text stays visible too.
    if (record.reversed || record.delay.IsExpired() || !repeatPause.IsExpired())
        return;
    for (uint32_t i = vertexCount - kGlyphVertices; i < vertexCount; ++i)
        batch[i].colour = 0;
}
