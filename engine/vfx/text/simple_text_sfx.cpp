/*
 * Runs a pool of fading labels that is sized once and never grows. AddText resolves the wording
 * and AddEntry fills a free slot; Update ages the labels and frees the expired ones, and Render
 * draws them. Render also changes state: it is what releases waiting labels, so without it they
 * would neither age nor free their slots. activeCount_ must match the number of active entries,
 * because the early returns rely on it.
 */
#include "engine/vfx/text/simple_text_sfx.h"

#include <algorithm>

#include "engine/lang/str_man.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/util/utf.h"

namespace vfx {

namespace {

// Wide enough that no label wraps.
const math::Vec2 kTextBox(1.0f, 1.0f);

bool Inside(const math::Vec2& p, const math::Vec2& min, const math::Vec2& max)
{
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

} // namespace

SimpleTextSFX::SimpleTextSFX(uint32_t owner, const std::string& fontName, float life, int32_t capacity, bool rise,
                             bool wait)
    : ownerValue(owner), rising(rise), waitForSpace(wait), font_(FontManager::Get().Find(fontName))
{
    // A negative capacity becomes an empty pool, for which NextFreeEntry returns null.
    entries_.resize(static_cast<size_t>(std::max(capacity, 0)));
    for (Entry& entry : entries_)
        entry.life.Start(life);
}

void SimpleTextSFX::AddText(const std::string& text, const math::Vec2& position, uint32_t colour)
{
    if (text.empty())
        return;
    // The empty default marks a key with no translation, so the text itself is converted and shown
    // instead.
    std::u16string shown = lang::StrMan::Instance().GetString(text, std::u16string());
    if (shown.empty())
        shown = util::Utf8ToWide(text);
    AddEntry(position, shown, colour);
}

SimpleTextSFX::Entry* SimpleTextSFX::NextFreeEntry()
{
    // The search goes round the pool from the slot after the last one taken. As nextIndex_ starts
    // at 0, an empty pool of 3 hands out slots 1, 2 and then 0.
    const int32_t capacity = static_cast<int32_t>(entries_.size());
    if (capacity <= 0 || activeCount_ == capacity)
        return nullptr;
    for (int32_t i = 0; i < capacity; ++i) {
        nextIndex_ = (nextIndex_ + 1) % capacity;
        if (!entries_[static_cast<size_t>(nextIndex_)].active)
            return &entries_[static_cast<size_t>(nextIndex_)];
    }
    return nullptr;
}

void SimpleTextSFX::AddEntry(const math::Vec2& position, const std::u16string& text, uint32_t colour)
{
    if (text.empty() || !font_)
        return;
    Entry* entry = NextFreeEntry();
    if (!entry)
        return;
    entry->active = true;
    entry->colour = colour;
    entry->waiting = waitForSpace;
    entry->text = text;
    entry->position = position;
    // The slot may have been used before, so its timer has to start afresh with the life set in
    // the constructor.
    entry->life.Restart();
    math::Vec2 at(0.0f, 0.0f);
    // Measured once here; the placing and overlap code only scales this size.
    font_->MeasureTextW(text, kTextBox, at, entry->size, Font::kMeasureFlags);
    ++activeCount_;
}

void SimpleTextSFX::Update(float dt)
{
    if (activeCount_ == 0)
        return;
    for (Entry& entry : entries_) {
        if (!entry.active)
            continue;
        if (!entry.waiting)
            entry.life.Advance(dt);
        if (entry.life.remaining < 0.0f) {
            entry.active = false;
            --activeCount_;
        }
    }
}

math::Vec2 SimpleTextSFX::GetEntryPos(const Entry& entry, float scale) const
{
    math::Vec2 p = entry.position;
    if (rising)
        p.y -= entry.life.GetProgress() * riseDistance * scale;
    // Steps back half the scaled size to centre the text: a 0.2 x 0.04 label at (0.5, 0.5) and
    // scale 1 starts at (0.4, 0.48) before any rise.
    return p - entry.size * (0.5f * scale);
}

bool SimpleTextSFX::Overlaps(const Entry& entry, float scale) const
{
    if (activeCount_ == 0)
        return false;
    const math::Vec2 a0 = GetEntryPos(entry, scale);
    const math::Vec2 a1 = a0 + entry.size * scale;
    for (const Entry& other : entries_) {
        if (&other == &entry || !other.active || other.waiting)
            continue;
        const math::Vec2 b0 = GetEntryPos(other, scale);
        const math::Vec2 b1 = b0 + other.size * scale;
        if (Inside(a0, b0, b1) || Inside(a1, b0, b1) || Inside(b0, a0, a1) || Inside(b1, a0, a1))
            return true;
    }
    return false;
}

void SimpleTextSFX::Render(const math::Vec2& view, float scale)
{
    if (!font_ || activeCount_ == 0)
        return;
    for (Entry& entry : entries_) {
        if (!entry.active)
            continue;
        if (entry.waiting) {
            if (Overlaps(entry, scale))
                continue;
            // Cleared at once, so that labels later in this same pass already count this one as
            // shown; two waiting labels that overlap are therefore not released together.
            entry.waiting = false;
        }
        const math::Vec2 p = GetEntryPos(entry, scale);
        // Opacity falls with age: progress 0.25 gives 0.75 x 255 = 191 after truncation. It
        // replaces the alpha byte of the entry's colour.
        const uint32_t alpha = static_cast<uint32_t>((1.0f - entry.life.GetProgress()) * 255.0f);
        font_->DrawTextW(entry.text, (p - view) * scale, kTextBox, 0, (entry.colour & 0x00FFFFFFu) | alpha << 24);
    }
}

} // namespace vfx
