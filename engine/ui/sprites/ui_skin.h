#pragma once
// Skins: widget backgrounds that stretch to any size, drawn either as one
// image over the whole widget or as nine cells (corners, edges, centre) per
// mouse state. Definitions come from skin files (global array "Skin") into
// one registry; a widget holds a UISkin that points at the definition of
// its "SkinElement" name, looked up once when the widget loads.
//
// The loading screen's worker reads skin files while the main thread draws:
// the registry takes its lock for every look-up and addition, and never
// deletes a definition a widget may point at. A later file only adds the
// skins whose names are new.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/ui/sprites/skin_source.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace ui {

// The images of one mouse state.
struct UISkinElement {
    // The nine cells in row order, then the single image.
    enum Cell : int32_t { kTL, kTC, kTR, kCL, kCC, kCR, kBL, kBC, kBR, kSingle, kSpriteCount };

    // The sprite that tells whether the element shows anything.
    const UISprite& Key() const { return sprites[single ? kSingle : kTL]; }
    bool IsEmpty() const { return !Key().HasImage(); }

    UISprite sprites[kSpriteCount];
    bool single = false;
};

struct UISkinData {
    std::string name;
    UISkinElement elements[3]; // off, over, pressed
    bool clampSize = true;
};

class UISkinRegistry : public SkinSource {
public:
    UISkinRegistry() = default;
    ~UISkinRegistry() override;

    // Adds the skins of the file that are not registered yet.
    void LoadSkinFile(const std::string& file);
    // Null when no skin has that name (case ignored).
    UISkinData* Find(const std::string& name) const;
    uint32_t Count() const;
    // Deletes every definition; only while no widget holds a skin (tests,
    // the end of a run).
    void Clear();

    std::unique_ptr<SkinElement> CreateElement(const std::string& name) override;

private:
    mutable std::mutex mutex_;
    num::NamedSet<UISkinData*> skins_{true, true, false};
};

class UISkin : public SkinElement {
public:
    // The registry, installed as the widgets' skin source at its first use;
    // never destroyed, since widgets of other singletons point into it
    // while the process ends.
    static UISkinRegistry& GetRegistry();

    UISkin(const std::string& name, UISkinData* data);

    // The element of the state (0 off, 1 over, 2 pressed), or the off
    // element when that one shows nothing.
    void DrawElement(int32_t state, const math::Vec2& pos, const math::Vec2& size, uint32_t argb);
    // A requested size snapped to whole cells of the off element.
    math::Vec2 ClampSize(const math::Vec2& requested) const override;
    // The single image's size, else the top-left cell's; (0, 0) when empty.
    static math::Vec2 GetCellSize(const UISkinElement& element);

    void Draw(int32_t state, const math::Vec2& pos, const math::Vec2& size, uint32_t argb) override
    {
        DrawElement(state, pos, size, argb);
    }

    UISkinData* const data; // the registry's; null for an unknown name
};

} // namespace ui
