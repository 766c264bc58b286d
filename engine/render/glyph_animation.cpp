/*
 * Turns a parameter string into timings and switches, then animates text as it is drawn.
 * FontAnimation runs one counter for a whole text, while FontAnimGlyphBase gives each drawn glyph
 * a record with its own delay and animation timer. Configure must set the timings before drawing
 * begins, because OnGlyph copies them into a record the first time it meets a character index.
 * From then on Tick advances the records, and OnGlyph only chooses between the waiting and the
 * animating hook. The records are held in two places, glyphs for lookup by character and order for
 * ticking, and both must be emptied together.
 */
#include "engine/render/glyph_animation.h"

#include <algorithm>
#include <charconv>

#include "engine/lang/char_class.h"
#include "engine/render/screen_vertex.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"

namespace {

constexpr uint32_t kGlyphVertices = 6;

// A decimal read as the C library reads one: leading blanks skipped, up to
// the first character that cannot continue it, 0 without a number.
float ReadDecimal(const std::string& text)
{
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0.0f;
    // std::from_chars does not accept a leading plus, so it is stepped over here.
    if (text[start] == '+')
        ++start;
    float value = 0.0f;
    // Parsing stops at the first character that does not fit, so "1.5s" gives 1.5. A number too
    // large for a float reports an error and becomes 0.
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0f;
}

// A value in parentheses names a vector when it holds exactly two parts.
bool IsVector(const std::string& value, bool& wellFormed)
{
    const size_t open = value.find('(');
    const size_t close = value.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close <= open)
        return false;
    // Written only once parentheses are found, so the caller must initialise it. "(0.5;1)" has two
    // parts and is well formed, "(0.5)" is not.
    wellFormed = util::Tokenize(value.substr(open + 1, close - open - 1), ",;").size() == 2;
    return true;
}

bool IsQuoted(const std::string& value)
{
    const size_t first = value.find('\'');
    return first != std::string::npos && value.rfind('\'') > first;
}

} // namespace

// --- FontAnimParams ----------------------------------------------------------

FontAnimParams::FontAnimParams(const std::string& text)
{
    for (const std::string& item : util::Tokenize(text, ",:|", true, "''[]()")) {
        std::string name;
        std::string value;
        util::SplitBrackets(item, name, value, '[', ']');
        if (name.empty())
            continue;
        Entry entry{util::ToLower(name), Kind::kOther, 0.0f};
        if (Find(entry.key))
            continue; // the first value of a key counts
        bool wellFormed = false;
        if (value.empty()) {
            // A bare name such as "reverse" is a flag. Number refuses flags and Flag refuses names
            // that carry a value, so the two never answer for the same entry.
            entry.kind = Kind::kFlag;
        } else if (IsQuoted(value)) {
            entry.kind = Kind::kOther;
        } else if (IsVector(value, wellFormed)) {
            if (!wellFormed)
                continue; // a vector without exactly two parts adds nothing
            entry.kind = Kind::kOther;
        } else {
            const size_t dot = value.rfind('.');
            entry.kind = Kind::kNumber;
            entry.number = (dot != std::string::npos && dot > 0) ? ReadDecimal(value)
                                                                  : static_cast<float>(util::ReadDecimalInt(value));
        }
        entries_.push_back(entry);
    }
}

const FontAnimParams::Entry* FontAnimParams::Find(const std::string& key) const
{
    const std::string lower = util::ToLower(key);
    // Keys are stored in lower case, so lowering the searched key makes the lookup ignore case.
    // The pointer is good only until entries_ grows.
    for (const Entry& entry : entries_)
        if (entry.key == lower)
            return &entry;
    return nullptr;
}

bool FontAnimParams::Number(const std::string& key, float& value) const
{
    // The output stays untouched on failure, which lets Configure preset a default and ignore the
    // result.
    const Entry* entry = Find(key);
    if (!entry || entry->kind != Kind::kNumber)
        return false;
    value = entry->number;
    return true;
}

bool FontAnimParams::Flag(const std::string& key) const
{
    const Entry* entry = Find(key);
    return entry && entry->kind == Kind::kFlag;
}

// --- FontAnimation -----------------------------------------------------------

FontAnimation::FontAnimation(const std::string& parameters) : params(parameters) {}

FontAnimation::~FontAnimation() = default;

void FontAnimation::Restart()
{
    // Rewinds the counter only; finished keeps its value, so the end is still reported no more
    // than once.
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
    // Set before the hook and the callback run, so a Finish called from inside them returns at
    // once.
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
    const FontAnimParams parameters(params);
    if (!parameters.Number("time", glyphTime))
        glyphTime = DefaultTime();
    if (!parameters.Number("delay", glyphDelay))
        glyphDelay = DefaultDelay();
    reverse = parameters.Flag("reverse");
    invert = parameters.Flag("invert");
    // The word that matters depends on the kind: one that repeats by default listens only for
    // "norepeat", the others only for "repeat".
    repeat = RepeatsByDefault() ? !parameters.Flag("norepeat") : parameters.Flag("repeat");

    float start = -1.0f;
    parameters.Number("startdelay", start);
    if (start > 0.0f)
        startDelay.Start(start);
    else
        startDelay.remaining = -1.0f; // no start delay

    float pause = 1.0f;
    parameters.Number("repeatdelay", pause);
    // Only the length is stored here; Tick starts the pause when it rewinds the glyphs for another
    // run.
    repeatPause.duration = pause;
    repeatPause.remaining = -1.0f; // the first run does not wait

    restartPending = false;
    // Comes last so that the kind finds the shared settings already in place.
    ConfigureKind(parameters);
}

void FontAnimGlyphBase::Restart()
{
    // Deferred: the next Tick that gets past both waits rewinds every record in one pass, which
    // keeps the glyphs in step with each other.
    restartPending = true;
}

void FontAnimGlyphBase::Tick(float dt)
{
    if (finished)
        return;
    // A wait uses up the whole tick; time left over when it ends is not passed on to the glyphs.
    if (!startDelay.IsExpired()) {
        startDelay.Tick(dt);
        return;
    }
    if (!repeatPause.IsExpired()) {
        repeatPause.Tick(dt);
        return;
    }

    // A record whose timer runs out in this tick still clears the flag, so the end is noticed one
    // tick later.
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
    // Without the empty test, a text that has not been drawn yet would count as finished.
    if (!order.empty() && allDone) {
        if (repeat) {
            restartPending = true;
            return;
        }
        Finish();
    }
    // The pause starts after the rewind, so the glyphs spend it at the start of their next run,
    // not at the end of the last one.
    if (restartPending) {
        repeatPause.Restart();
        restartPending = false;
    }
}

void FontAnimGlyphBase::DropRecords()
{
    // order holds plain pointers to records that the set owns, so it is emptied first.
    order.clear();
    glyphs.Clear();
}

void FontAnimGlyphBase::SetText(const std::u16string& newText)
{
    // A change of letter case alone keeps the records and their progress. Any other change drops
    // them, and drawing builds new ones.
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
    // The glyph's quad is the last six vertices of the batch; with fewer there is nothing to
    // animate.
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
    if (invert) {
        const int32_t length = static_cast<int32_t>(text.size());
        step = std::clamp(length - n - 1, 0, length);
    }
    // The delay is a share of the glyph time: with 0.4 and 0.33 the third glyph (step 2) waits
    // 0.264. Inverted in a five-character text, the first glyph has step 4 and waits 0.528.
    record->delay.Start(glyphDelay * glyphTime * static_cast<float>(step));
    record->anim.Start(glyphTime);

    // The bounds come from the first drawing and are not refreshed here later.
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
    // A new glyph takes the waiting path on its first drawing even when its delay is zero.
    WaitGlyph(*record, font, glyph, lines, lineIndex, charIndex, batch, vertexCount);
}

bool FontAnimGlyphBase::IsActive() const
{
    // The per-glyph timers replace the shared counter, so SetText leaves that counter alone unless
    // a derived kind overrides this.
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
    // A reversed record runs backwards: a timer at 0.25 gives 0.75.
    const float p = record.anim.GetProgress();
    return record.reversed ? 1.0f - p : p;
}

void FontAnimGlyphBase::HideWhileWaiting(const GlyphAnim& record, ScreenVertex* batch, uint32_t vertexCount) const
{
    // Reversed glyphs start from full progress, so they stay visible before their turn, as do all
    // glyphs during the repeat pause.
    if (record.reversed || record.delay.IsExpired() || !repeatPause.IsExpired())
        return;
    for (uint32_t i = vertexCount - kGlyphVertices; i < vertexCount; ++i)
        batch[i].colour = 0;
}
