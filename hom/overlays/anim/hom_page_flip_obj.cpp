/*
 * Draws a room item as a book page and sets up the turn between its old and new picture. The
 * constructor captures one side, changes the item's image and captures the other side before
 * starting the book.
 */
#include "hom/overlays/anim/hom_page_flip_obj.h"

#include <algorithm>

#include "hom/items/hom_item.h"

namespace hom {

void HOMPageFlipObj::RenderPage(const math::Vec2& pos)
{
    if (!item->parent) {
        item->Render(pos, 1.0f);
        return;
    }
    const std::vector<HOMItem*>& siblings = item->parent->children;
    // The search starts at the item itself, so a hidden item is skipped like a hidden sibling.
    for (auto it = std::find(siblings.begin(), siblings.end(), item); it != siblings.end(); ++it)
        if ((*it)->IsVisible())
            (*it)->Render(pos, 1.0f);
}

math::Vec2 HOMPageFlipObj::GetPosition() const { return item->pos; }

math::Vec2 HOMPageFlipObj::GetSize() const { return item->size; }

HOMItemPageTurn::HOMItemPageTurn(HOMItem* item, const std::string& picture, float seconds, bool forward)
    : book(std::make_unique<vfx::VFXBook>())
{
    HOMPageFlipObj page(item);
    book->SetRect(page);
    if (forward)
        book->CaptureFront(page);
    else
        book->CaptureBack(page);
    // The old side must be captured before this line, as the item shows the new picture from here
    // on.
    item->SetImage(picture);
    if (forward)
        book->CaptureBack(page);
    else
        book->CaptureFront(page);
    book->Start(seconds, forward);
}

} // namespace hom
