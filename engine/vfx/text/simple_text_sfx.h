#pragma once
// Short texts shown at screen positions for a set time: each fades out,
// optionally rises, and is centred on its position. A fixed pool of labels;
// a new text takes the next free one and is dropped when none is free. With
// waiting on, a label added over a shown one waits (without ageing) until
// it overlaps nothing. The room's text effect shows its text with one.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/vfx/sfx_set.h"

class Font;

namespace vfx {

class SimpleTextSFX : public SFXSet {
public:
    struct Entry {
        std::u16string text;
        math::Vec2 position;
        math::Vec2 size; // the font's measure at scale 1
        math::Counter life;
        bool active = false;
        bool waiting = false;
        uint32_t colour = 0xFFFFFFFFu;
    };

    // The font of that name from the font manager (none: the effect takes
    // no text); capacity labels, each living `life` seconds.
    SimpleTextSFX(uint32_t ownerValue, const std::string& fontName, float life, int32_t capacity, bool rising,
                  bool waitForSpace);

    void Render(const math::Vec2& view, float scale) override;
    void Update(float dt) override;

    // A key of the language table shows its translation, any other text
    // itself. Nothing for an empty text.
    void AddText(const std::string& text, const math::Vec2& position, uint32_t colour);
    void AddEntry(const math::Vec2& position, const std::u16string& text, uint32_t colour);

    // The label's top-left corner at the scale, risen by its progress.
    math::Vec2 GetEntryPos(const Entry& entry, float scale) const;
    // Whether the label's rectangle meets that of another shown label that
    // is not waiting: either one's top-left or bottom-right corner inside
    // the other, edges included.
    bool Overlaps(const Entry& entry, float scale) const;

    const std::vector<Entry>& Entries() const { return entries_; }
    int32_t ActiveCount() const { return activeCount_; }
    Font* GetFont() const { return font_; }

    uint32_t ownerValue;
    float riseDistance = 0.1f;
    bool rising;
    bool waitForSpace;

private:
    // The next inactive label after the last one taken, or null.
    Entry* NextFreeEntry();

    std::vector<Entry> entries_;
    Font* font_;
    int32_t activeCount_ = 0;
    int32_t nextIndex_ = 0;
};

} // namespace vfx
