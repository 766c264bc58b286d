/*
 * Keeps a group of turned grid shapes around one centre and moves, draws, hit-tests, reads and
 * writes them as a single room item. Each element has a local position, relative to the centre,
 * and a world position that UpdateWorldPositions derives from it when SetPos or SetAngle runs.
 * RecomputeBounds goes the other way: it takes the world positions as given and derives size,
 * centre and local positions. The set owns its elements, while their bases belong to the grid and
 * have to outlive their use here. A whole picture replaces the elements in drawing and hit tests,
 * but edit mode draws both.
 */
#include "hom/minigames/kinds/tangram/hom_tanagram_element_set.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/dd/dd_man.h"
#include "engine/math/angles.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"
#include "hom/rooms/hom_room.h"
#include "platform/luaplus/lua_value.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_tanagram_element_set";
constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr float kSamePlace = 0.00001f;
constexpr uint32_t kEditBounds = 0xFFFF0000u;
// An element's own turn in steps: only its rest modulo the grid's count
// matters, and beyond this a float no longer holds every whole number.
constexpr int32_t kMaxElementTurn = 1 << 24;

// Brings a turn into 0..n-1. The remainder takes the sign of value, so -1 with n = 12 gives -1 and
// is lifted to 11. n has to be above zero.
int32_t Wrap(int32_t value, int32_t n)
{
    const int32_t r = value % n;
    return r < 0 ? r + n : r;
}

} // namespace

TngElementSet::TngElementSet(HOMRoom* playRoom, TngGrid* owner) : HOMItem(playRoom), grid(owner)
{
    // The tangram file places sets: the room's save data keeps none of them.
    RecordChanges = false;
    RestoreFromSave = false;
    if (!grid) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return;
    }
    if (room)
        room->AddItem(this);
}

TngElementSet::~TngElementSet()
{
    DeleteElements();
    wholeImage.Release();
    if (room)
        room->RemoveItem(this, false);
}

void TngElementSet::DeleteElements()
{
    DeleteOwned(elements);
}

// --- Elements ---------------------------------------------------------------------------------------

int32_t TngElementSet::GetRotationCount() const { return grid ? grid->RotationCount() : 1; }

int32_t TngElementSet::EffectiveRotation(const TngElement& element) const
{
    return Wrap(setRotation + element.rotation, GetRotationCount());
}

TngElement* TngElementSet::AddElement(const TngElement& element)
{
    if (FindElement(element))
        return nullptr;
    TngElement* made = NewElement();
    made->base = element.base;
    made->world = element.world;
    made->local = element.world - centre;
    made->rotation = element.rotation;
    elements.push_back(made);
    return made;
}

void TngElementSet::RemoveElement(const TngElement& element)
{
    // The argument only describes what to remove: FindElement picks the set's own match, which may
    // be the very object passed in, so element is not read after the delete.
    TngElement* found = FindElement(element);
    if (!found)
        return;
    elements.erase(std::find(elements.begin(), elements.end(), found));
    delete found;
    wholeImage.Release();
}

TngElement* TngElementSet::GetElement(int32_t index) const
{
    return index >= 0 && index < GetElementCount() ? elements[static_cast<size_t>(index)] : nullptr;
}

TngElement* TngElementSet::FindElement(const TngElement& element) const
{
    if (!element.base)
        return nullptr;
    for (TngElement* own : elements) {
        if (!own->base || own->base->id != element.base->id)
            continue;
        // The turn passed in is the total one: own turns are compared with the set's steps added,
        // so with the set at 2 steps an own turn of 3 answers to 5. Turns that look alike by the
        // base's symmetry match too.
        if (!own->base->SameRotation(EffectiveRotation(*own), element.rotation))
            continue;
        if (std::fabs(own->world.x - element.world.x) <= kSamePlace &&
            std::fabs(own->world.y - element.world.y) <= kSamePlace)
            return own;
    }
    return nullptr;
}

void TngElementSet::UpdateWorldPositions()
{
    for (TngElement* element : elements) {
        math::Vec2 turned = element->local;
        math::RotateVector(turned, -rotation * kDegToRad);
        element->world = centre + turned;
    }
}

void TngElementSet::SetAngle(float degrees)
{
    // Changes the drawn angle only: setRotation keeps its value, and EffectiveRotation counts with
    // that one. SetRotationSteps is the call that sets both.
    HOMItem::SetRotation(degrees, false);
    UpdateWorldPositions();
}

void TngElementSet::SetRotationSteps(int32_t n)
{
    const int32_t count = GetRotationCount();
    // On a grid of 12 steps, 13 becomes 1 and 30 degrees, and -1 becomes 11 and 330 degrees, so
    // RotateStep needs no end check of its own.
    setRotation = Wrap(n, count);
    SetAngle(static_cast<float>(setRotation) / static_cast<float>(count) * 360.0f);
}

void TngElementSet::RotateStep() { SetRotationSteps(setRotation + 1); }

void TngElementSet::SetHighlighted(bool on)
{
    highlighted = on;
    SetGlowing(on, false, true, std::string());
}

void TngElementSet::ToggleElementAt(const math::Vec2& point, bool all)
{
    for (TngElement* element : elements) {
        const bool hit = element->base && element->base->HitTest(point - element->world, element->rotation, rotation);
        if (hit) {
            element->selected = !element->selected;
            if (!all)
                return;
        } else if (all) {
            element->selected = false;
        }
    }
}

void TngElementSet::MoveSpriteOffset(const math::Vec2& delta)
{
    if (wholeImage.HasImage())
        spriteOffset = spriteOffset + delta;
}

// --- Geometry --------------------------------------------------------------------------------------

void TngElementSet::SetPos(const math::Vec2& newPos, bool absolute)
{
    HOMItem::SetPos(newPos, absolute);
    // The centre comes from pos as the base class left it, not from newPos, which may be a
    // relative step. The elements follow from the centre, so their update comes last.
    centre = pos + size * 0.5f;
    UpdateWorldPositions();
}

void TngElementSet::RecomputeBounds()
{
    constexpr float kHuge = std::numeric_limits<float>::max();
    // The limits start inverted, so the first corner replaces them. With no usable element they
    // stay that way, the test for a positive extent fails and the old size and centre are kept.
    math::Vec2 min{kHuge, kHuge};
    math::Vec2 max{-kHuge, -kHuge};
    const float count = static_cast<float>(GetRotationCount());
    for (const TngElement* element : elements) {
        if (!element->base)
            continue;
        const math::Vec2 half = element->base->MainImage().GetScaledSize(0.5f);
        for (const math::Vec2 corner : {math::Vec2(-half.x, -half.y), math::Vec2(half.x, -half.y),
                                        math::Vec2(half.x, half.y), math::Vec2(-half.x, half.y)}) {
            math::Vec2 turned = corner;
            // As the element's picture is turned (the vector turns the other way round).
            math::RotateVector(turned, -static_cast<float>(element->rotation) / count * 6.2831853f);
            const math::Vec2 p = element->world + turned;
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
    }
    if (!(max.x - min.x > 0.0f && max.y - min.y > 0.0f))
        return;
    const math::Vec2 newCentre = (min + max) * 0.5f;
    // The picture is drawn at centre plus spriteOffset, so the offset gives back what the centre
    // gains: with the centre going from 0.4 to 0.5, an offset of 0.02 becomes -0.08 and both sums
    // are 0.42. This has to run while centre still holds the old value.
    if (keepImageInPlace)
        spriteOffset = spriteOffset - (newCentre - centre);
    size = max - min;
    centre = newCentre;
    // The base class's SetPos is needed here: the override would place the elements from their old
    // local positions around the new centre and so shift them. World stays as it is and local is
    // derived anew.
    HOMItem::SetPos(centre - size * 0.5f, true);
    for (TngElement* element : elements)
        element->local = element->world - centre;
}

void TngElementSet::Clear()
{
    DeleteElements();
    wholeImage.Release();
    spriteOffset = {0.0f, 0.0f};
    // The size comes before SetPos, which derives the centre from it: the corner lands at 0.4, 0.4
    // and the centre at 0.45, 0.45.
    size = {0.1f, 0.1f};
    SetPos(math::Vec2(0.45f, 0.45f) - size * 0.5f, true);
}

// --- The file ---------------------------------------------------------------------------------------

void TngElementSet::SetImage(const std::string& name)
{
    wholeImage.Release();
    if (name.empty())
        return;
    wholeImage.Create(name, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!ui::DeferImageLoading && !wholeImage.Texture()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Cannot load image" << name;
        wholeImage.Release();
        return;
    }
    // The whole picture is hit where its pixels are.
    wholeImage.CreateMask();
}

// A position of the file; one that is not finite would spread NaN over
// the set's bounds and every match. False for such a one, logged with its
// outcome.
bool TngElementSet::ReadPosition(const luaplus::Value& table, const char* key, math::Vec2& out,
                                 const std::string& row, const std::string& outcome) const
{
    const math::Vec2 value = script::GetVec2(table, key, out);
    if (!util::CheckDataFinite({sourceFile, row}, key, {value.x, value.y}, outcome))
        return false;
    out = value;
    return true;
}

bool TngElementSet::ReadHeader(const luaplus::Value& table, const std::string& withoutCentre)
{
    SetImage(script::GetString(table, "Image", ""));
    spriteOffset = {0.0f, 0.0f};
    ReadPosition(table, "SpriteOffset", spriteOffset, sourceRow, "0, 0 is used");
    return ReadPosition(table, "Pos", centre, sourceRow, withoutCentre);
}

void TngElementSet::WriteHeader(script::WriteLua& writer) const
{
    writer.WriteString("Image", wholeImage.name);
    writer.WriteVec2("Pos", centre);
    writer.WriteVec2("SpriteOffset", spriteOffset);
}

void TngElementSet::Read(const luaplus::Value& table)
{
    // The old elements go before the header is read, so that a bad centre leaves an empty set and
    // not the previous figure.
    DeleteElements();
    // A piece stands at its centre when solved: without one it has no place.
    if (!ReadHeader(table, "the set is left empty"))
        return;
    int32_t index = 0;
    script::ForEachTable(script::GetField(table, "Elements"), [this, &index](const luaplus::Value& entry) {
        // index also counts the entries left out below, so the row named in a log line is the
        // entry's place in the file.
        const std::string row = sourceRow + ".Elements[" + std::to_string(++index) + "]";
        // An element of no base is a place nothing can ever fill: the
        // figure made of it could never be finished.
        const float idx = script::GetFloat(entry, "Idx", 0.0f);
        // The range is tested on the float, before the cast: NaN fails the comparisons, and
        // converting a value beyond int32_t would be undefined. 2.7 picks base 2, while -0.5 is
        // refused.
        TngElementBase* base =
            grid && idx >= 0.0f && idx < static_cast<float>(grid->BaseCount()) ? grid->GetBase(static_cast<int32_t>(idx))
                                                                               : nullptr;
        if (!base) {
            util::ReportDataProblem({sourceFile, row}, "Idx", util::DataFloatText(idx),
                                    "names no base of the grid " + (grid ? grid->fileName : std::string()) +
                                        ", the element is left out");
            return;
        }
        math::Vec2 local{0.0f, 0.0f};
        if (!ReadPosition(entry, "Pos", local, row, "the element is left out"))
            return;
        TngElement* element = NewElement();
        element->local = local;
        element->rotation = util::BoundDataWhole({sourceFile, row}, "Rotation", script::GetFloat(entry, "Rotation", 0.0f),
                                                 -kMaxElementTurn, kMaxElementTurn, 0);
        element->base = base;
        element->world = element->local + centre;
        elements.push_back(element);
    });
    // The extent may have another middle than the Pos read above: the centre then moves there and
    // the local positions are derived again, while the world positions stay.
    RecomputeBounds();
}

bool TngElementSet::Write(script::WriteLua* writer) const
{
    if (!writer) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return false;
    }
    WriteHeader(*writer);
    writer->BeginTable("Elements");
    for (const TngElement* element : elements) {
        writer->BeginTable("");
        writer->WriteVec2("Pos", element->local);
        writer->WriteInt("Rotation", element->rotation);
        // An element without a base is written as -1, which Read refuses and leaves out.
        writer->WriteInt("Idx", element->base ? element->base->id : -1);
        writer->EndTable(true);
    }
    writer->EndTable(true);
    return true;
}

// --- Drawing and hit tests -------------------------------------------------------------------------

void TngElementSet::DrawWholeImage(uint32_t colour)
{
    math::Vec2 offset = spriteOffset;
    math::RotateVector(offset, -rotation * kDegToRad);
    wholeImage.pos = centre + offset;
    wholeImage.size = wholeImage.GetScaledSize(1.0f);
    wholeImage.rotation = rotation;
    wholeImage.colour = colour;
    wholeImage.RenderRotated();
}

void TngElementSet::DrawEditBounds() const
{
    if (editMark)
        dd::DdMan::Instance().AddBox2D(pos, pos + size, kEditBounds, false);
}

void TngElementSet::RenderBody(const math::Vec2& /*topLeft*/, const math::Vec2& /*offset*/, float /*scale*/)
{
    if (!grid)
        return;
    const bool whole = wholeImage.HasImage();
    // In edit mode the elements are drawn even under a whole picture, which comes after them and
    // so lies on top in another colour.
    if (!whole || editMark)
        for (TngElement* element : elements)
            if (element->base)
                element->base->Render(element->world, colourIndex, element->rotation, rotation);
    if (whole)
        DrawWholeImage(editMark ? 0x80FFFFFFu : 0xFFFFFFFFu);
    DrawEditBounds();
}

bool TngElementSet::HitTest(const math::Vec2& point)
{
    if (wholeImage.HasImage()) {
        // The sprite is placed again as in DrawWholeImage, because a hit test may come after a
        // move but before the next draw.
        math::Vec2 offset = spriteOffset;
        math::RotateVector(offset, -rotation * kDegToRad);
        wholeImage.pos = centre + offset;
        wholeImage.size = wholeImage.GetScaledSize(1.0f);
        wholeImage.rotation = rotation;
        return wholeImage.HitTest(point, true, 0.0f);
    }
    for (TngElement* element : elements)
        if (element->base && element->base->HitTest(point - element->world, element->rotation, rotation))
            return true;
    return false;
}

} // namespace hom
