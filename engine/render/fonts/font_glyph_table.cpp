/*
 * Splits a code into a page and a slot to find its glyph, and links the filled slots into a doubly
 * linked list for walking in insertion order. The links point straight into the page arrays, so a
 * page has to stay allocated while a slot of it is linked; Insert creates pages and Destroy alone
 * frees them, after Clear has emptied the list.
 */
#include "engine/render/fonts/font_glyph.h"

FontGlyphTable::FontGlyphTable() = default;

FontGlyphTable::~FontGlyphTable()
{
    Destroy();
}

FontGlyphTable::Entry* FontGlyphTable::EntryOf(uint16_t code) const
{
    // Code 1046, for example, lies in page 4, slot 22.
    const std::unique_ptr<Entry[]>& page = pages_[code / kPageSize];
    return page ? &page[code % kPageSize] : nullptr;
}

bool FontGlyphTable::Insert(FontGlyph* glyph)
{
    if (!glyph)
        return false;
    std::unique_ptr<Entry[]>& page = pages_[glyph->code / kPageSize];
    if (!page)
        page = std::make_unique<Entry[]>(kPageSize); // value-initialised: all null
    Entry& entry = page[glyph->code % kPageSize];
    // The older glyph wins. The caller's pointer is dead after this false, so it must not be used
    // again.
    if (entry.glyph) {
        delete glyph;
        return false;
    }
    entry.glyph = glyph;
    entry.prev = tail_;
    entry.next = nullptr;
    if (tail_)
        tail_->next = &entry;
    else
        head_ = &entry;
    tail_ = &entry;
    return true;
}

void FontGlyphTable::Remove(uint16_t code)
{
    Entry* entry = EntryOf(code);
    if (!entry || !entry->glyph)
        return;
    if (entry->prev)
        entry->prev->next = entry->next;
    else
        head_ = entry->next;
    if (entry->next)
        entry->next->prev = entry->prev;
    else
        tail_ = entry->prev;
    *entry = Entry{nullptr, nullptr, nullptr};
}

FontGlyph* FontGlyphTable::Find(uint16_t code) const
{
    const Entry* entry = EntryOf(code);
    return entry ? entry->glyph : nullptr;
}

FontGlyph* FontGlyphTable::First() const
{
    return head_ ? head_->glyph : nullptr;
}

FontGlyph* FontGlyphTable::Next(const FontGlyph* glyph) const
{
    if (!glyph)
        return nullptr;
    const Entry* entry = EntryOf(glyph->code);
    // Comparing pointers rejects a glyph that merely shares its code with the one held.
    if (!entry || entry->glyph != glyph || !entry->next)
        return nullptr;
    return entry->next->glyph;
}

void FontGlyphTable::Clear()
{
    for (Entry* entry = head_; entry;) {
        // The link is read first because the slot is wiped below.
        Entry* next = entry->next;
        delete entry->glyph;
        *entry = Entry{nullptr, nullptr, nullptr};
        entry = next;
    }
    head_ = tail_ = nullptr;
}

void FontGlyphTable::Destroy()
{
    Clear();
    for (std::unique_ptr<Entry[]>& page : pages_)
        page.reset();
}
