#pragma once
// The page turn of one room item to a new picture: the item (with the
// siblings drawn after it) is captured before and after its picture
// changes, and a book turns from one capture to the other over the item's
// rectangle. The room's "pageflip" effect runs it.
#include <memory>
#include <string>

#include "engine/vfx/book/vfx_book.h"

namespace hom {

class HOMItem;

// An item as a page, its rectangle the item's.
class HOMPageFlipObj : public vfx::VFXBookObj {
public:
    explicit HOMPageFlipObj(HOMItem* page) : item(page) {}
    // The item and, when it has a parent, the visible siblings after it.
    void RenderPage(const math::Vec2& pos) override;
    math::Vec2 GetPosition() const override;
    math::Vec2 GetSize() const override;

    HOMItem* item;
};

class HOMItemPageTurn {
public:
    // The item shows the new picture from here on; the book turns from the
    // old one to it (front to back when forward).
    HOMItemPageTurn(HOMItem* item, const std::string& picture, float seconds, bool forward);
    void Tick(float dt) { book->Update(dt); }
    void Render(const math::Vec2& pos, float scale) { book->Render(pos, scale); }
    bool IsDone() const { return !book->running; }

    std::unique_ptr<vfx::VFXBook> book;
};

} // namespace hom
