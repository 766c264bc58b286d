#pragma once
// What the item tests share: the screen size they set and put back, a
// plain test kind that counts its draws, the item table the tests read, and
// recording highlight objects made through the item services the program
// installs.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/screen_metrics.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/support/design_rows.h"

namespace itemkit {

constexpr const char* kItems = R"(
Items = {
  { Name = "plain", IsVisible = 1, IsActive = 1 },
  { Name = "tolerant", IsVisible = 1, IsActive = 1, ClickTolerance = 0.2 },
  { Name = "glowing", IsVisible = 1, IsActive = 1, IsGlowing = 1, GlowFX = "soft", SelectedFX = "picked" },
  { Name = "user", IsVisible = 1, IsActive = 1, OnUse = "use_set" },
  { Name = "circled", IsVisible = 1, IsActive = 1, Hotspot = "circle_s" },
  { Name = "blocked", IsVisible = 1, IsActive = 1, DisableInteraction = 1 },
  { Name = "newer", IsVisible = 1, Version = "ce" },
  { Name = "tagged", IsVisible = 1, RoomTags = "dark, wet" },
  { Name = "forest", IsVisible = 1, IsActive = 1, Properties = "PreTick[0.25],CanClick" },
  { Name = "deepwood", IsVisible = 1, IsActive = 1, Properties = "PreTick[2097152]" },
  { Name = "statue", IsVisible = 1, IsActive = 1, Properties = "anchor['Top']" },
  { Name = "hidden_key", IsVisible = 0, IsActive = 1, Keyword_Visible = "k_show", Keyword_Hide = "k_hide" },
  { Name = "leveled", IsVisible = 0, IsActive = 1, Keyword_Visible = "lv_on", Keyword_Hide = "lv_off" },
  { Name = "doable", IsVisible = 1, IsActive = 1, IsSparkling = 1, IsGlowing = 1, SparkleFX = "twinkle",
    Keyword_Done = "k_done", Keyword_Hint = "k_hint", Keyword_Unsparkle = "k_dull" },
  { Name = "doomed", IsVisible = 1, IsActive = 1, Keyword_Delete = "k_delete" },
  { Name = "sleeper", IsVisible = 1, IsActive = 0, Keyword_Active = "k_wake" },
  { Name = "transient", IsVisible = 1, IsActive = 1, ResetItem = 1 },
}
)";

// Reads the item table above, unless the suite read it already.
inline void LoadItemTable() { homkit::ReadRows<hom::ItemData>(kItems); }

class ScreenSize {
public:
    ScreenSize(uint32_t width, uint32_t height) : saved_(math::GetScreenMetrics()) { math::SetScreenSize(width, height); }
    ~ScreenSize() { math::SetScreenSize(saved_.width, saved_.height); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;

private:
    math::ScreenMetrics saved_;
};

class TestItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override { ++bodies; }
    void RenderHighlight(const math::Vec2&, const math::Vec2&, float) override { ++highlights; }
    std::string GetKindName() const override { return "test"; }
    int bodies = 0;
    int highlights = 0;
};

// A room item that draws its picture with the common item-sprite routine,
// its sprite made from the image at the first draw.
class SpriteItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale) override
    {
        if (!sprite.HasImage()) {
            bool isName = false;
            sprite.Create(GetImagePath(isName), {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        }
        DrawItemSprite(this, sprite, topLeft, size, rotation, scale, 0xFFFFFFFFu, false, offset, viewScale, false);
    }
    ui::UISprite sprite;
};

// A sprite item of side x side pixels at (x, y) on the layer, owned by the
// room.
inline SpriteItem* AddSpriteItem(hom::HOMRoom& room, const std::string& name, const std::string& image, int32_t x,
                                 int32_t y, int32_t side, int32_t layer)
{
    auto* item = new SpriteItem(&room);
    item->Init(name, image, x, y, side, side, layer, "");
    room.AddItem(item);
    return item;
}

// A test item of w x h pixels at (x, y), initialised from the record of the
// name and owned by the room.
inline TestItem* AddTestItem(hom::HOMRoom& room, const std::string& name, int32_t x, int32_t y, int32_t w, int32_t h,
                             int32_t layer = 0)
{
    auto* item = new TestItem(&room);
    item->Init(name, "", x, y, w, h, layer, "");
    room.AddItem(item);
    return item;
}

// A highlight that turns on and off at once, unless told to fade: then it
// stays on after TurnOff until EndFade.
class RecordingHighlight : public hom::ItemHighlight {
public:
    explicit RecordingHighlight(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal)
    {
    }
    std::string GetName() const override { return name_; }
    void TurnOn() override { Note("on"), on_ = true, fading_ = false; }
    // A fading highlight stays on until its fade ends.
    void TurnOff() override
    {
        Note("off");
        if (on_ && fades)
            fading_ = true;
        else
            on_ = false;
    }
    void TurnOffNow() override { Note("now"), on_ = false, fading_ = false; }
    bool IsOn() const override { return on_; }
    bool IsFading() const override { return fading_; }
    void Tick(float) override {}
    bool AcceptsHandoverFrom(const hom::ItemHighlight*) const override { return handsOver; }
    bool CanHandOverTo(const hom::ItemHighlight*) const override { return handsOver; }
    void Shutdown() override { Note("shutdown"); }
    // Ends a fade that TurnOff began.
    void EndFade() { on_ = fading_ = false; }

    bool fades = false;
    bool handsOver = true;

private:
    void Note(const char* what) { journal_->push_back(name_ + ":" + what); }

    std::string name_;
    std::vector<std::string>* journal_;
    bool on_ = false;
    bool fading_ = false;
};

// Item services that make recording highlights; installed while alive.
class HighlightServices : public hom::ItemServices {
public:
    HighlightServices() { hom::SetItemServices(this); }
    ~HighlightServices() override { hom::SetItemServices(nullptr); }
    HighlightServices(const HighlightServices&) = delete;
    HighlightServices& operator=(const HighlightServices&) = delete;

    hom::ItemHighlight* CreateHighlight(const std::string& name, hom::HOMItem*) override
    {
        if (name == "unknown")
            return nullptr;
        return new RecordingHighlight(name.empty() ? "default" : name, &journal);
    }
    std::vector<std::string> journal;
};

inline RecordingHighlight* AsRecording(hom::ItemHighlight* glow) { return static_cast<RecordingHighlight*>(glow); }

} // namespace itemkit
