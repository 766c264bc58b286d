/*
 * Feeds a physical puzzle from a room item. Tick compares the real button with the state last
 * handed over and sends the puzzle a press, a release or a move, then steps it and plays a sound
 * after a release. The puzzle pointer stays null until a load is tried, so the methods that use it
 * check it first.
 */
#include "hom/items/kinds/hom_item_puzzle.h"

#include "engine/puzzle/puzobj_base.h"
#include "engine/puzzle/puzzle_vis.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_spec.h"
#include "hom/items/kinds/puzzle_vis_item.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

// Item sound events.
constexpr int32_t kLeftButton = 0;

puzzle::PuzzleVisBase* MakeItemVisual(puzzle::PuzObjBase* owner) { return new puzzle::PuzzleVisItem(owner); }

} // namespace

void RegisterPuzzleKinds(HOMItemFactory& factory)
{
    factory.AddKind("puzzle", &MakeItemKind<HOMItemPuzzle>);
    puzzle::PuzzleVisFactory::Get().Register("item", &MakeItemVisual);
}

void HOMItemPuzzle::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                         int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    // A room test stops here with no puzzle made, which leaves the item idle.
    if (RoomTestLoadsNoAssets)
        return;
    const std::string file = SourceName(itemParam, itemImage, itemName);
    LoadPuzzle(file);
}

void HOMItemPuzzle::SetImage(const std::string& name) { LoadPuzzle(name); }

bool HOMItemPuzzle::LoadPuzzle(const std::string& name)
{
    if (!puzzle)
        puzzle = std::make_unique<puzzle::Puzzle>();
    // Forgetting the press means a button still held after loading reaches the puzzle as a new
    // press on the next active, visible tick.
    pressed = false;
    // A name of "gears" loads "puzzle/gears.lua"; an existing puzzle object is reused, not
    // replaced.
    return puzzle->Load("puzzle/" + name + ".lua");
}

void HOMItemPuzzle::ResetPuzzle()
{
    if (puzzle)
        puzzle->Clear();
    pressed = false;
}

void HOMItemPuzzle::Tick(float dt)
{
    HOMItem::Tick(dt);
    if (!puzzle || !IsVisible())
        return;
    const math::Vec2 p = puzzle::PointerPosition();
    const bool down = puzzle::LeftButtonDown();
    bool releasedNow = false;
    if (!Active) {
        // One release for a press that was on; new presses wait until the
        // item is active again.
        if (pressed)
            puzzle->OnMouseUp(kLeftButton, p);
        pressed = false;
        // Keeping up with the pointer while inactive prevents one long move when the item becomes
        // active again.
        lastPointer = p;
    } else if (down == pressed) {
        const math::Vec2 moved = p - lastPointer;
        if (math::Dot(moved, moved) > 0.0f) {
            puzzle->OnMouseMove(lastPointer, p);
            lastPointer = p;
        }
    } else {
        if (down)
            puzzle->OnMouseDown(kLeftButton, p);
        else
            puzzle->OnMouseUp(kLeftButton, p);
        releasedNow = !down;
        lastPointer = p;
        pressed = down;
    }
    // Pausing stops the simulation only; pointer and button events above still reach the puzzle.
    if (!Paused)
        puzzle->Update(dt);
    // Asked after Update, so a puzzle that becomes solved in this very step already gets the
    // correct sound. The forced release of an inactive item plays none.
    if (releasedNow)
        GetItemServices().PlayItemEvent(info, puzzle->IsSolved() ? ItemEvents::kOnCorrect : ItemEvents::kOnWrong, true);
}

void HOMItemPuzzle::RenderDebugInfo(const math::Vec2& offset, float scale, bool)
{
    if (puzzle)
        puzzle->RenderOverlay(offset, scale);
}

void HOMItemPuzzle::RenderBody(const math::Vec2&, const math::Vec2& offset, float scale)
{
    if (puzzle)
        puzzle->Render(offset, scale);
}

bool HOMItemPuzzle::HitTest(const math::Vec2& point)
{
    if (!puzzle || !HOMItem::HitTest(point))
        return false;
    // A held piece may trail behind the pointer, so the piece tests are skipped and the whole item
    // counts as hit.
    if (puzzle->held)
        return true;
    if (!puzzle->objects.enabled)
        return false;
    // The index is unsigned, so it is tested before it is lowered: three pieces are visited as 2,
    // 1, 0, and an empty list is not entered.
    for (uint32_t i = puzzle->objects.Count(); i-- > 0;) {
        puzzle::PuzObjBase* piece = puzzle->objects[i];
        if (piece->IsHitTestable() && piece->ContainsPoint(point))
            return true;
    }
    return false;
}

} // namespace hom
