/*
 * Plays the growing or shrinking of a minigame from a captured picture of it, and holds the checks
 * and image helper the other minigame animations share. Start takes the minigame's bounds,
 * acquires the image and lets the parameter handlers adjust the animation; Tick refreshes the
 * picture when needed, and Render places it by the clock's progress. The handlers come from one
 * shared table and write straight into the animation's fields.
 */
#include "hom/overlays/anim/hom_minigame_overlayanim.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "engine/vfx/render_target_quad.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/room_transitions/hom_room_transition.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_overlayanim";
// Serves both as the smallest usable side of a minigame and as the angle below which a picture
// counts as upright.
constexpr float kTiny = 0.00001f;

// Two numbers "x,y"; false when fewer.
bool ReadPair(const std::string& value, float& x, float& y)
{
    // Parts after the second are ignored, and text that is no number reads as 0, so "0.5,abc"
    // succeeds with 0.5 and 0.
    const std::vector<std::string> parts = util::Tokenize(value, ",");
    if (parts.size() < 2)
        return false;
    x = std::strtof(parts[0].c_str(), nullptr);
    y = std::strtof(parts[1].c_str(), nullptr);
    return true;
}

using Anim = HOMMinigameOverlayAnim;

void NoZoom(Anim& a, const std::string&, intptr_t) { a.useZoom = false; }
void NoFade(Anim& a, const std::string&, intptr_t) { a.useFade = false; }

// Sets the scale at the far end, limited to 0..1. A value of 0.3 makes an opening grow from 0.3 to
// 1 and a closing shrink from 1 to 0.3; an empty value keeps the present scales.
void ZoomBase(Anim& a, const std::string& value, intptr_t)
{
    if (value.empty())
        return;
    const float v = std::clamp(std::strtof(value.c_str(), nullptr), 0.0f, 1.0f);
    a.zoom = a.opening ? math::Vec2(v, 1.0f) : math::Vec2(1.0f, v);
}

void Rotate(Anim& a, const std::string& value, intptr_t)
{
    // An empty value means one full turn, a negative count spins the other way, and 0 means no
    // spin.
    a.turns = value.empty() ? 1 : std::atoi(value.c_str());
}

// Brings the angle into 0..359: -90 becomes 270 and 450 becomes 90. It shows only together with a
// turn count, because AngleAt answers 0 without one.
void RotBase(Anim& a, const std::string& value, intptr_t)
{
    const int degrees = value.empty() ? 0 : std::atoi(value.c_str()) % 360;
    a.rotBase = static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

void Item(Anim& a, const std::string& value, intptr_t)
{
    // The names are alternatives in order of preference: the first item that exists and is visible
    // gives its centre. If none does, the far end keeps its earlier value.
    for (const std::string& name : util::Tokenize(value, ",|")) {
        HOMItem* item = HOMItemRegistry::Get().FindByName(name, false);
        if (item && item->IsVisible()) {
            a.FarEnd() = item->GetPos(true) + item->size * 0.5f;
            return;
        }
    }
    LOG_MSG(util::MSG_ERROR, kLog) << "Could not find item " << value << " !!!";
}

void Pos(Anim& a, const std::string& value, intptr_t)
{
    float x = 0.0f;
    float y = 0.0f;
    if (!ReadPair(value, x, y)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Property 'pos' requires two numbers!!!";
        return;
    }
    a.FarEnd() = math::Vec2(x, y);
}

void Pixels(Anim& a, const std::string& value, intptr_t)
{
    float x = 0.0f;
    float y = 0.0f;
    if (!ReadPair(value, x, y)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Property 'px' requires two numbers!!!";
        return;
    }
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Fractions of a pixel are dropped before scaling to screen fractions, so 12.7 counts as 12
    // pixels.
    a.FarEnd() = math::Vec2(std::trunc(x) * screen.invWidth, std::trunc(y) * screen.invHeight);
}

void Move(Anim& a, const std::string& value, intptr_t)
{
    float x = 0.0f;
    float y = 0.0f;
    if (!ReadPair(value, x, y)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Property 'move' requires two numbers!!!";
        return;
    }
    // Measured from the minigame's own centre: with its left at 0.2 and a width of 0.4 the centre
    // is 0.4, and an x of 0.1 puts the far end at 0.5.
    a.FarEnd() = a.captureOffset + a.size * 0.5f + math::Vec2(x, y);
}

// The cursor is read once, when the parameters are applied; later mouse movement does not shift
// the point.
void Mouse(Anim& a, const std::string&, intptr_t) { a.FarEnd() = input::Mouse::Instance().GetCursorPos(0); }

// Both ends become the minigame's centre, so it scales in place.
void Self(Anim& a, const std::string&, intptr_t) { a.FarEnd() = a.captureOffset + a.size * 0.5f; }

void Widget(Anim& a, const std::string& value, intptr_t)
{
    const std::vector<std::string> parts = util::Tokenize(value, ",|");
    // The first part names the panel and the second the widget in it; a missing part ends in the
    // same error as an unknown name.
    ui::UIWidget* panel = parts.size() >= 2 ? ui::UIManager::Get().FindPanel(parts[0]) : nullptr;
    ui::UIWidget* widget = panel ? panel->FindChild(parts[1]) : nullptr;
    if (!widget) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Could not find panel and widget " << value << " !!!";
        return;
    }
    a.FarEnd() = widget->GetPos() + widget->GetSize() * 0.5f;
}

void Time(Anim& a, const std::string& value, intptr_t)
{
    if (value.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Property 'time' requires a valid floating point number!!!";
        return;
    }
    const float seconds = std::strtof(value.c_str(), nullptr);
    // Zero, a negative number or text that is no number leaves the running clock and its default
    // time alone.
    if (seconds > 0.0f)
        a.counter.Start(seconds);
}

} // namespace

HOMMinigameBase* MinigameOfOverlay(HOMOverlay* overlay, const char* source)
{
    // A null overlay is reported in the same way as one of another type.
    if (!overlay || overlay->type != HOMOverlay::kMinigame) {
        LOG_MSG(util::MSG_WARNING, source) << "Overlay is not the correct type!!! Expecting minigame overlay!!!";
        return nullptr;
    }
    HOMMinigameHolder* holder = overlay->MinigameHolder();
    if (!holder || !holder->minigame) {
        LOG_MSG(util::MSG_WARNING, source) << "Could not get minigame from overlay!!!";
        return nullptr;
    }
    return holder->minigame;
}

// Both outputs are written before the size check, so on false they hold the rejected rectangle. A
// maximum left of or above the top-left gives a negative size and is rejected too.
bool MinigameBounds(HOMMinigameBase& minigame, math::Vec2& topLeft, math::Vec2& size, const char* source)
{
    math::Vec2 max;
    minigame.GetBounds(topLeft, max);
    size = max - topLeft;
    if (size.x < kTiny || size.y < kTiny) {
        LOG_MSG(util::MSG_WARNING, source) << "Invalid minigame size!!!";
        return false;
    }
    return true;
}

// The image may be larger than the rectangle, which is why uvMax is needed. If 300 pixels are
// wanted and the side comes out as 512, uvMax.x is 300 / 512, about 0.586. On failure uvMax keeps
// its value.
PooledImage AcquireMinigameImage(const math::Vec2& size, math::Vec2& uvMax, const char* source, const char* function,
                                 int32_t line)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const uint32_t width = vfx::RenderTargetSide(std::ceil(size.x * static_cast<float>(screen.width)));
    const uint32_t height = vfx::RenderTargetSide(std::ceil(size.y * static_cast<float>(screen.height)));
    PooledImage image(Graphics::AcquireCacheImage(width, height, 32, __FILE__, function, line));
    if (!image) {
        LOG_MSG(util::MSG_FATAL, source) << "Error creating ImageCache!!!";
        return nullptr;
    }
    uvMax = math::Vec2(static_cast<float>(screen.width) * size.x / static_cast<float>(width),
                       static_cast<float>(screen.height) * size.y / static_cast<float>(height));
    return image;
}

HOMMinigameOverlayAnimParams::HOMMinigameOverlayAnimParams()
{
    Register("nozoom", &NoZoom);
    Register("zoom_base", &ZoomBase);
    Register("nofade", &NoFade);
    Register("rotate", &Rotate);
    Register("rot_base", &RotBase);
    Register("item", &Item);
    Register("pos", &Pos);
    Register("px", &Pixels);
    Register("move", &Move);
    Register("mouse", &Mouse);
    Register("self", &Self);
    Register("widget", &Widget);
    Register("time", &Time);
}

HOMMinigameOverlayAnimParams& HOMMinigameOverlayAnimParams::Get()
{
    static HOMMinigameOverlayAnimParams table;
    return table;
}

// An empty name, a null handler or a name already present is dropped without a message. The
// built-in rows are added while the table is constructed, so a row added later cannot replace one
// of them.
void HOMMinigameOverlayAnimParams::Register(const std::string& name, Handler handler, intptr_t userData)
{
    if (name.empty() || !handler || rows_.Has(name))
        return;
    rows_.Add(name, new ParamSet{name, handler, userData});
}

// In fade and zoom, x is the value at the start and y the value at the end, whichever way the
// animation runs.
HOMMinigameOverlayAnim::HOMMinigameOverlayAnim(HOMOverlay* animated, bool opens)
    : HOMOverlayAnim(animated), fade(opens ? math::Vec2(0.0f, 1.0f) : math::Vec2(1.0f, 0.0f)),
      zoom(opens ? math::Vec2(0.0f, 1.0f) : math::Vec2(1.0f, 0.0f)), opening(opens), closes(!opens)
{
    counter.Start(kSeconds);
}

void HOMMinigameOverlayAnim::Start()
{
    minigame = MinigameOfOverlay(overlay, kLog);
    if (!minigame || !MinigameBounds(*minigame, captureOffset, size, kLog)) {
        EndSoon();
        return;
    }
    (opening ? endCentre : startCentre) = captureOffset + size * 0.5f;
    image = AcquireMinigameImage(size, uvMax, kLog, "hom::HOMMinigameOverlayAnim::Start", __LINE__);
    if (!image) {
        EndSoon();
        return;
    }
    // Must follow the bounds, because "move" and "self" compute from captureOffset and size. It
    // also follows the setting of the near end, and the handlers that choose a point change only
    // the far one.
    ReadParams();
}

void HOMMinigameOverlayAnim::ReadParams()
{
    if (params.empty())
        return;
    // Pieces apply from left to right, so of several that choose a point the last successful one
    // wins. An unknown name is logged and the rest still apply.
    for (const std::string& piece : util::Tokenize(params, "|")) {
        std::string name;
        std::string value;
        util::SplitBrackets(piece, name, value, '[', ']');
        if (name.empty())
            continue;
        if (const auto* row = HOMMinigameOverlayAnimParams::Get().Find(name))
            row->handler(*this, value, row->userData);
        else
            LOG_MSG(util::MSG_BADDATA, kLog) << "Unrecognized parameter " << name << " !!!";
    }
}

void HOMMinigameOverlayAnim::Tick(float dt)
{
    if (Advance(dt) || !image)
        return;
    // A valid picture is reused until the scene changes, which spares drawing the whole overlay on
    // each tick.
    if (image->valid && !overlay->IsSceneDirty())
        return;
    CaptureInto(image.get(), [this] { overlay->Render(captureOffset, 1.0f); });
}

math::Vec2 HOMMinigameOverlayAnim::CentreAt(float p) const { return startCentre + (endCentre - startCentre) * p; }

// The path is shortened by rotBase so that an opening ends upright. With one turn and a base of
// 90, an opening runs from 90 to 360, which wraps to 0, while a closing runs from 0 to 270. A
// negative count mirrors the result, so that opening starts at 270 instead.
float HOMMinigameOverlayAnim::AngleAt(float p) const
{
    if (turns == 0)
        return 0.0f;
    const float base = opening ? rotBase : 0.0f;
    float angle = std::fmod(p * (static_cast<float>(std::abs(turns)) * 360.0f - rotBase) + base, 360.0f);
    if (turns < 0)
        angle = 360.0f - angle;
    return angle;
}

void HOMMinigameOverlayAnim::Render(const math::Vec2& offset, float zoomFactor)
{
    Graphics* graphics = Graphics::Get();
    if (!image || !image->valid || !graphics)
        return;
    const float p = counter.GetProgress();
    const math::Vec2 centre = CentreAt(p);
    // With the default values an opening at half progress is drawn at half size and half alpha; a
    // switched-off zoom or fade counts as a constant 1.
    const float scale = (useZoom ? zoom.x + (zoom.y - zoom.x) * p : 1.0f) * zoomFactor;
    const float alpha = useFade ? fade.x + (fade.y - fade.x) * p : 1.0f;
    const float angle = AngleAt(p);
    const math::Vec2 drawn = size * scale;
    const math::Vec2 from = vfx::MapToTexture(*image, uvMin);
    const math::Vec2 to = vfx::MapToTexture(*image, uvMax);
    image->Bind(0);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    // The plain builder takes the top-left corner and the rotating one the centre, so the two
    // calls pass different points for the same picture.
    const uint32_t count =
        (turns == 0 || std::fabs(angle) < kTiny)
            ? Graphics::BuildQuad(centre - drawn * 0.5f - offset, drawn, from, to, WhiteWithAlpha(alpha), vertices)
            : Graphics::BuildRotatedQuad(centre - offset, drawn, angle, from, to, WhiteWithAlpha(alpha), vertices);
    graphics->DrawArray(vertices, count, kPrimTriangleList);
}

void HOMMinigameOverlayAnim::OnFinished()
{
    // Only a shrinking minigame closes its overlay by default; after an opening it stays.
    if (closes)
        CloseOverlay();
}

} // namespace hom
