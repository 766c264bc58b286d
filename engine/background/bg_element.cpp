/*
 * Makes background elements by kind name, reads and writes their rectangles, and gives them their
 * visibility test, hit tests and panning. CreateElementFromLua chooses the class through
 * CreateElement and then calls the virtual Read, which converts the rectangle for the current
 * screen and keeps a saved copy of it. ResetToSaved returns to that copy, and Clone goes through
 * the same factory before CopyFrom. Reading and panning go through the scene pointer, so they need
 * an element that has a scene.
 */
#include "engine/background/bg_element.h"

#include <algorithm>
#include <cmath>

#include "engine/background/bg_animated.h"
#include "engine/background/bg_decal.h"
#include "engine/background/bg_partsys.h"
#include "engine/background/bg_scene.h"
#include "engine/background/bg_softbody.h"
#include "engine/background/custom_component_factory.h"
#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "platform/luaplus/lua_value.h"

namespace background {

namespace {

// Indexed by ElementKind, so the order must follow the values 0 to 9; kNamedKinds has to grow with
// the table, because the loops and range checks rely on it.
constexpr const char* kKindNames[] = {"partsys", "decal",   "uvdecal", "bobdecal", "rotdecal",
                                      "glowdecal", "pandecal", "biped", "vanim",    "softbody"};
constexpr int32_t kNamedKinds = 10;
constexpr uint32_t kBoundsColour = 0xFFFF0000u;
constexpr float kVisibleMargin = 0.05f;
constexpr float kDefaultRadiusPixels = 32.0f;

} // namespace

std::string GetKindName(int32_t kind)
{
    // kRegistered (11) and kUnnamed (12) lie beyond the table and must not index it.
    return kind >= 0 && kind < kNamedKinds ? kKindNames[kind] : "unknown";
}

int32_t FindKind(const std::string& name)
{
    for (int32_t kind = 0; kind < kNamedKinds; ++kind)
        if (util::EqualsNoCase(name, kKindNames[kind]))
            return kind;
    return kUnnamed;
}

BGElement::BGElement(BGScene* owner) : scene(owner)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Pixels become screen fractions per axis: on a screen 1024 pixels wide, 32 pixels are
    // 0.03125.
    radius = math::Vec2(kDefaultRadiusPixels * screen.invWidth, kDefaultRadiusPixels * screen.invHeight);
}

std::string BGElement::GetTypeName() const { return kind >= 0 && kind < kNamedKinds ? kKindNames[kind] : typeName; }

math::Vec2 BGElement::ScreenCenter(const math::Vec2& view, float zoom) const
{
    // With Pos.x 0.5, Size.x 0.2, view.x 0.1 and zoom 2 this gives (0.5 - 0.1 + 0.1) x 2 = 1.0,
    // the right edge of the screen.
    return (Pos - view + Size * 0.5f) * zoom;
}

bool BGElement::IsVisible(const math::Vec2& view, float zoom) const
{
    const math::Vec2 c = ScreenCenter(view, zoom);
    const math::Vec2 r = radius * zoom;
    // The screen spans 0 to 1 on both axes. A centre at x 1.2 with a radius of 0.1 reaches back to
    // 1.1, past the limit of 1.05, and counts as out of view.
    return c.x - r.x <= 1.0f + kVisibleMargin && c.y - r.y <= 1.0f + kVisibleMargin &&
           c.x + r.x >= -kVisibleMargin && c.y + r.y >= -kVisibleMargin;
}

void BGElement::RenderBounds(const math::Vec2& view, float zoom)
{
    const math::Vec2 c = ScreenCenter(view, zoom);
    const math::Vec2 h = Size * (zoom * 0.5f);
    dd::DdMan::Instance().AddBox2D(c - h, c + h, kBoundsColour, false);
}

bool BGElement::HitTest(const math::Vec2& point) const
{
    // A negative side extends backwards from Pos: Pos 0.5 with Size -0.2 covers 0.3 to 0.5. A side
    // of 0 is hit only exactly at Pos.
    const auto inside = [](float a, float s, float p) { return s > 0.0f ? a <= p && p <= a + s : a + s <= p && p <= a; };
    return inside(Pos.x, Size.x, point.x) && inside(Pos.y, Size.y, point.y);
}

bool BGElement::Overlaps(const math::Vec2& low, const math::Vec2& high) const
{
    // Rectangles that merely touch count as overlapping; low must hold the smaller coordinate on
    // both axes.
    return Pos.x <= high.x && Pos.y <= high.y && low.x <= Pos.x + Size.x && low.y <= Pos.y + Size.y;
}

void BGElement::UpdateRadius()
{
    const float m = std::max(Size.x, Size.y) * 0.5f;
    radius = math::Vec2(m, m);
}

void BGElement::Read(const luaplus::Value& table)
{
    // The size before scaling is kept because PlaceFromOrig needs both sizes to hold the element's
    // centre. A table without Size falls back on the one the constructor left.
    const math::Vec2 written = BGScene::ToCurrentScreen(script::GetVec2(table, "Size", Size));
    Size = scene->ScaleFromOrig(written);
    Pos = scene->PlaceFromOrig(BGScene::ToCurrentScreen(script::GetVec2(table, "Pos", {0.0f, 0.0f})), written,
                               Size);
    Dir = BGScene::ToCurrentScreen(script::GetVec2(table, "Dir", {0.0f, 0.0f}));
    Sort = script::GetFloat(table, "Sort", 0.0f);
    if (std::isnan(Sort)) {
        // No number orders nothing: kept in a sorted list, it would scramble it.
        LOG_MSG(util::MSG_BADDATA, "bg_element") << "Background element of type '" << GetTypeName()
                                                 << "' has a Sort that is no number: 0 taken";
        Sort = 0.0f;
    }
    Rotation = script::GetFloat(table, "Rotation", 0.0f);
    // Taken after the conversions, so that the line Pan returns to is in current screen fractions
    // like Pos.
    startPos = Pos;
    savedPos = Pos;
    savedSize = Size;
    savedDir = Dir;
    savedStartPos = startPos;
    savedSort = Sort;
    savedRotation = Rotation;
    hasSaved = true;
}

void BGElement::Write(script::WriteLua& writer) const
{
    writer.WriteString("Type", GetTypeName());
    writer.WriteVec2("Pos", Pos);
    writer.WriteVec2("Size", Size);
    writer.WriteVec2("Dir", Dir);
    writer.WriteFloat("Sort", Sort);
    writer.WriteFloat("Rotation", Rotation);
}

void BGElement::CopyFrom(const BGElement& other)
{
    Pos = other.Pos;
    Dir = other.Dir;
    Sort = other.Sort;
    Rotation = other.Rotation;
    // The saved size and start position come along, so a later ResetToSaved gives the copy the
    // source's rectangle as it was read.
    savedPos = other.savedPos;
    savedSize = other.savedSize;
    savedDir = other.savedDir;
    savedStartPos = other.savedStartPos;
    savedSort = other.savedSort;
    savedRotation = other.savedRotation;
    hasSaved = other.hasSaved;
}

void BGElement::ResetToSaved()
{
    // An element that was never read has nothing to return to and stays as it is, its kind's own
    // state included.
    if (!hasSaved)
        return;
    Pos = savedPos;
    Size = savedSize;
    Dir = savedDir;
    startPos = savedStartPos;
    Sort = savedSort;
    Rotation = savedRotation;
    // Last, so that the kind's own reset already finds the saved rectangle in place.
    ResetState();
}

void BGElement::Pan(float dt)
{
    Pos = Pos + Dir * dt;
    const math::Vec2& view = scene->GetView();
    if (IsVisible(view, scene->GetZoom()))
        return;
    // The larger part of Dir decides the axis, and a tie counts as vertical. The other coordinate
    // returns to startPos, so sideways drift does not add up from one crossing to the next.
    if (std::fabs(Dir.y) < std::fabs(Dir.x)) {
        // Moving right with view.x 0 and Size.x 0.2, the element restarts at -0.2, its right edge
        // on the left border of the view.
        Pos.x = Dir.x > 0.0f ? view.x - Size.x : view.x + 1.0f;
        Pos.y = startPos.y;
    } else {
        Pos.y = Dir.y > 0.0f ? view.y - Size.y : view.y + 1.0f;
        Pos.x = startPos.x;
    }
}

std::unique_ptr<BGElement> BGElement::Clone() const
{
    // The type name leads registered kinds back to their own factory as well, and the virtual
    // CopyFrom lets the new element's class add its own fields.
    std::unique_ptr<BGElement> copy = CreateElement(scene, GetTypeName());
    if (copy)
        copy->CopyFrom(*this);
    return copy;
}

std::unique_ptr<BGElement> CreateElement(BGScene* scene, const std::string& name)
{
    // Built-in names are tried first, so a registered kind of the same name, in whatever case, is
    // never reached from here.
    switch (FindKind(name)) {
    case kPartSys: return std::make_unique<BGPartSys>(scene);
    case kDecal: return std::make_unique<BGDecal>(scene);
    case kUVDecal: return std::make_unique<BGUVDecal>(scene);
    case kBobDecal: return std::make_unique<BGBobDecal>(scene);
    case kRotDecal: return std::make_unique<BGRotDecal>(scene);
    case kGlowDecal: return std::make_unique<BGGlowDecal>(scene);
    case kPanDecal: return std::make_unique<BGPanDecal>(scene);
    case kBiped: return std::make_unique<BGBiped>(scene);
    case kVAnim: return std::make_unique<BGVAnim>(scene);
    case kSoftbody: return std::make_unique<BGSoftbody>(scene);
    default: return CustomComponentFactory::Get().Create(name, scene);
    }
}

std::unique_ptr<BGElement> CreateElementFromLua(BGScene* scene, const luaplus::Value& table)
{
    if (!table.IsTable())
        return nullptr;
    const std::string type = script::GetString(table, "Type", "");
    std::unique_ptr<BGElement> element = type.empty() ? nullptr : CreateElement(scene, type);
    if (!element) {
        LOG_MSG(util::MSG_BADDATA, "bg_element")
            << "Background element of type '" << type << "' is of no known kind: skipped"
            << (scene ? " in " + scene->GetPath() : std::string());
        return nullptr;
    }
    // Read is virtual and therefore waits until the element is fully constructed; called from the
    // base constructor it would not reach the kind's override.
    element->Read(table);
    return element;
}

} // namespace background
