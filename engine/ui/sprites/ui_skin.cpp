/*
 * Loads skin definitions from Lua theme files into a registry keyed by name and draws widget
 * backgrounds from them. LoadSkinFile builds each definition completely, then adds it under the
 * registry's mutex; CreateElement looks a name up and hands the pointer to a new UISkin, which
 * keeps it unchanged. Drawing and size clamping read the definition through that pointer without
 * the lock, so it must outlive the UISkin. Widgets with the same skin share its sprites:
 * DrawElement overwrites their transform on each call and renders at once.
 */
#include "engine/ui/sprites/ui_skin.h"

#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "engine/util/profiler.h"
#include "platform/luaplus/lua_state.h"

namespace ui {

namespace {

const char* const kStateKeys[3] = {"MouseOff", "MouseOver", "MouseClick"};
const char* const kCellKeys[9] = {"TL", "TC", "TR", "CL", "CC", "CR", "BL", "BC", "BR"};

// A string gives one image for the whole widget and a table gives the nine cells. Other values,
// such as a state missing from the entry, leave the element empty, and DrawElement then falls back
// to the off state.
void ReadElement(const luaplus::Value& value, UISkinElement& element)
{
    const math::Vec2 zero(0.0f, 0.0f);
    const math::Vec2 one(1.0f, 1.0f);
    if (value.IsString()) {
        element.sprites[UISkinElement::kSingle].Create(value.ToString(), zero, one, false);
        element.single = true;
        return;
    }
    if (!value.IsTable())
        return;
    // A missing cell is read as an empty name, for which Create binds nothing. TL matters most:
    // without it IsEmpty treats the whole element as empty, whatever the other cells hold.
    for (int32_t cell = 0; cell < 9; ++cell)
        element.sprites[cell].Create(script::GetString(value, kCellKeys[cell], ""), zero, one, false);
}

} // namespace

UISkinRegistry::~UISkinRegistry()
{
    // Another registry may be the installed source, and it must stay installed when this one goes.
    if (Installed() == this)
        SkinSource::Install(nullptr);
}

void UISkinRegistry::LoadSkinFile(const std::string& file)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, file)) {
        LOG_MSG(util::MSG_ERROR, "ui_skin") << "Unable to load UI theme " << file << "!";
        return;
    }
    const luaplus::Value skins = script::GetGlobal(state.get(), "Skin");
    // A missing or mistyped global counts as no skins. Lua arrays start at 1, so the loop includes
    // count.
    const int32_t count = skins.IsTable() ? skins.Count() : 0;
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value entry = skins.Entry(i);
        if (!entry.IsTable())
            continue;
        auto data = std::make_unique<UISkinData>();
        data->name = script::GetString(entry, "Name", "");
        data->clampSize = script::GetBool(entry, "ClampSize", true);
        // Built before it is registered: widgets never see a skin half made.
        for (int32_t s = 0; s < 3; ++s)
            ReadElement(script::GetField(entry, kStateKeys[s]), data->elements[s]);
        // Taken per entry and after its images were read, so a look-up on another thread waits for
        // one insertion and not for file loading.
        std::lock_guard<std::mutex> lock(mutex_);
        // Widgets may point at a skin of that name: the first one stays.
        if (!skins_.Has(data->name)) {
            // The name is read through the raw pointer because data is null after release. A
            // duplicate stays in data and is deleted at the end of this pass.
            UISkinData* added = data.release();
            skins_.Add(added->name, added);
        }
    }
}

UISkinData* UISkinRegistry::Find(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return skins_.Find(name);
}

uint32_t UISkinRegistry::Count() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return skins_.Count();
}

void UISkinRegistry::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    skins_.Clear();
}

std::unique_ptr<SkinElement> UISkinRegistry::CreateElement(const std::string& name)
{
    // An unknown name still yields an element; its null data makes it draw nothing and return
    // requested sizes unchanged.
    return std::make_unique<UISkin>(name, Find(name));
}

UISkinRegistry& UISkin::GetRegistry()
{
    // The initialiser runs once even when two threads arrive together, so a single registry is
    // made and installed.
    static UISkinRegistry* const registry = [] {
        auto* made = new UISkinRegistry;
        SkinSource::Install(made);
        return made;
    }();
    return *registry;
}

UISkin::UISkin(const std::string& name, UISkinData* skinData) : SkinElement(name), data(skinData) {}

math::Vec2 UISkin::GetCellSize(const UISkinElement& element)
{
    if (element.single)
        return element.sprites[UISkinElement::kSingle].size;
    const UISprite& corner = element.sprites[UISkinElement::kTL];
    return corner.HasImage() ? corner.size : math::Vec2();
}

void UISkin::DrawElement(int32_t state, const math::Vec2& pos, const math::Vec2& size, uint32_t argb)
{
    if (!data)
        return;
    util::ProfileSample sample("UISkinElement");
    UISkinElement* element = &data->elements[state >= 0 && state < 3 ? state : 0];
    if (element->IsEmpty())
        element = &data->elements[0];
    if (element->IsEmpty())
        return;
    const math::Vec2 cell = GetCellSize(*element);
    if (element->single) {
        UISprite& sprite = element->sprites[UISkinElement::kSingle];
        sprite.SetTransform(pos, size, 0.0f, argb);
        sprite.Render();
        return;
    }
    // With cells 0.05 wide, a widget 0.5 wide gets a middle of 0.4 and its right column at 0.45.
    // At a width of 0.08 the middle is -0.02: the centre column is skipped and the right one
    // starts at 0.03, overlapping the left but still ending at the widget's edge.
    const float middleW = size.x - 2.0f * cell.x;
    const float middleH = size.y - 2.0f * cell.y;
    for (int32_t j = 0; j < 3; ++j) {
        if ((j == 1 && middleH < 0.0f) || (j == 2 && cell.y >= size.y))
            continue;
        for (int32_t i = 0; i < 3; ++i) {
            if ((i == 1 && middleW < 0.0f) || (i == 2 && cell.x >= size.x))
                continue;
            const math::Vec2 at(i == 2 ? pos.x + cell.x + middleW : pos.x + static_cast<float>(i) * cell.x,
                                j == 2 ? pos.y + cell.y + middleH : pos.y + static_cast<float>(j) * cell.y);
            const math::Vec2 extent(i == 1 ? middleW : cell.x, j == 1 ? middleH : cell.y);
            UISprite& sprite = element->sprites[j * 3 + i];
            sprite.SetTransform(at, extent, 0.0f, argb);
            sprite.Render();
        }
    }
}

math::Vec2 UISkin::ClampSize(const math::Vec2& requested) const
{
    if (!data || !data->clampSize)
        return requested;
    const UISkinElement& off = data->elements[0];
    const math::Vec2 cell = GetCellSize(off);
    // A request of nearly zero means no size was chosen, so the natural one is used: the image's
    // own, or three cells each way.
    if (std::sqrt(requested.x * requested.x + requested.y * requested.y) < 0.001f)
        return off.single ? cell : cell * 3.0f;
    if (off.single)
        return requested;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Half a pixel less, so that a size a rounding error above whole cells
    // does not take one more.
    auto whole = [](float want, float step, float halfPixel) {
        // With cells 0.1 wide on a screen 1000 pixels wide, 0.25 becomes ceil(2.5 - 0.0005) * 0.1
        // = 0.3. An empty off element has a step of 0, and the test keeps that from being a
        // divisor.
        return step > 0.0f ? std::ceil(want / step - halfPixel) * step : want;
    };
    return math::Vec2(whole(requested.x, cell.x, 0.5f / static_cast<float>(screen.width)),
                      whole(requested.y, cell.y, 0.5f / static_cast<float>(screen.height)));
}

} // namespace ui
