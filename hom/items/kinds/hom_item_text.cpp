/*
 * Shows a line of text as a room item, using a text element that is registered with the UI manager
 * for the item's whole life. Init sets font, rectangle, wording and optional format; each tick
 * settles the hover state, and each draw mixes the colours and lays the text out again for the
 * current view.
 */
#include "hom/items/kinds/hom_item_text.h"

#include "engine/input/mouse.h"
#include "engine/lang/str_man.h"
#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "engine/util/utf.h"
#include "hom/items/hom_item_links.h"
#include "hom/tables/items/item_text_format_data.h"

namespace hom {

// The manager is handed the address of a member, so the destructor has to take it back.
HOMItemText::HOMItemText(HOMRoom* room) : HOMItem(room) { ui::UIManager::Get().RegisterText(&text); }

HOMItemText::~HOMItemText()
{
    // Rooms may outlive the manager at exit.
    if (!ui::UIManager::Destroyed())
        ui::UIManager::Get().UnregisterText(&text);
}

void HOMItemText::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                       int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    std::string font = itemParam;
    if (font.empty()) {
        LOG_MSG(util::MSG_WARNING, "hom_item_text")
            << "Text layer " << itemName << " does not have a font specified; defaulting to " << kDefaultFont;
        font = kDefaultFont;
    }
    text.SetFont(font);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    text.SetRect(math::Vec2(static_cast<float>(x) * screen.invWidth, static_cast<float>(y) * screen.invHeight),
                 math::Vec2(static_cast<float>(w) * screen.invWidth, static_cast<float>(h) * screen.invHeight));
    // The image field holds the wording itself; only when it is empty is the item's name tried as
    // a string key.
    if (!itemImage.empty())
        SetImage(itemImage);
    else if (!itemName.empty() && lang::StrMan::Instance().HasKey(itemName))
        SetImage(itemName);
    if (const ItemTextFormatInfo* format = ItemTextFormatData::Get().Find(itemName)) {
        text.SetVAlign(format->VJust);
        text.SetHAlign(format->HJust);
        text.SetScale(format->Scale);
        text.rotation = format->Rotation;
        textColour = format->TextColor;
        hoverColour = format->HoverColor;
        passiveHover = format->PassiveHover;
        text.Relayout();
    }
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
}

void HOMItemText::Tick(float dt)
{
    HOMItem::Tick(dt);
    if (!passiveHover) {
        // Without passive hover, a mark set by OnHover lasts only until the next tick.
        hovered = false;
        return;
    }
    // Passive hover follows the first pointer even over an inactive item; the flag is put back on
    // return.
    const util::ScopedRestore<bool> anyActivity(HitTestIncludesInactive, true);
    hovered = HitTest(input::Mouse::Instance().pointers[0].position);
}

void HOMItemText::OnHover(int32_t pointer)
{
    hovered = true;
    HOMItem::OnHover(pointer);
}

void HOMItemText::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    math::Vec4 shown = textColour;
    if (hovered) {
        // A negative hover channel keeps the normal one: hover (1, -1, -1, -1) over (0.2, 0.4,
        // 0.6, 1) gives (1, 0.4, 0.6, 1).
        for (float math::Vec4::*channel : {&math::Vec4::x, &math::Vec4::y, &math::Vec4::z, &math::Vec4::w})
            if (hoverColour.*channel >= 0.0f)
                shown.*channel = hoverColour.*channel;
    }
    text.colour = math::MakeARGB(colour.x * shown.x, colour.y * shown.y, colour.z * shown.z, colour.w * alpha * shown.w);
    // Drawn at the view's scale; the element keeps its own.
    const util::ScopedRestore<float> keepScale(text.scale, text.scale * viewScale);
    // The rectangle already includes the view's offset and scale, so Render gets zero and one;
    // passing them again would apply them twice.
    text.SetRect((topLeft - offset) * viewScale, size * viewScale);
    text.Relayout();
    text.Render(math::Vec2(0.0f, 0.0f), 1.0f);
}

void HOMItemText::SetImage(const std::string& shown) { text.SetText(util::Utf8ToWide(shown)); }

void HOMItemText::SetTextW(const std::u16string& shown)
{
    text.SetText(shown);
    image = util::WideToUtf8(shown);
    // The default is filled only while empty, so later texts do not replace it.
    if (defaultImage.empty())
        defaultImage = image;
}

} // namespace hom
