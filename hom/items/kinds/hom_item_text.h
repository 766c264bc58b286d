#pragma once
// A line of text standing in a room (kinds "text" and "font"): the text is
// the item's image name, or its name when that is a key of the text table;
// the font is the item's parameter ("smallfont" when it has none); the
// justification, scale, rotation, colour and the colour taken while hovered
// come from the item's row of the text formats (item_text_format_data.h).
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/ui_text.h"
#include "hom/items/hom_item.h"

namespace hom {

class HOMItemText : public HOMItem {
public:
    // The font of a text item that names none.
    static constexpr const char* kDefaultFont = "smallfont";

    // The text element is known to the interface manager while the item
    // lives, so that language and font changes reach it.
    explicit HOMItemText(HOMRoom* room);
    ~HOMItemText() override;

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void OnHover(int32_t pointer) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    // Shows the UTF-8 text; the item's image name stays as it is.
    void SetImage(const std::string& text) override;
    std::string GetKindName() const override { return "text"; }
    void* GetKindData() override { return &text; }

    // Shows the text and makes it the item's image name (and its default
    // image when it has none).
    void SetTextW(const std::u16string& shown);

    ui::UIText text;
    math::Vec4 textColour{1.0f, 1.0f, 1.0f, 1.0f};
    // A negative channel keeps the text colour's.
    math::Vec4 hoverColour{1.0f, 1.0f, 1.0f, 1.0f};
    bool hovered = false;
    // Hovering is found by testing the pointer every tick rather than told
    // by the room.
    bool passiveHover = false;
};

} // namespace hom
