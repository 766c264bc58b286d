#pragma once
// The book item (kind "book"): an invisible click area over a book whose
// pages are drawn by other items of the room, the page items, which the
// book shows in the pictures of the current page. A click right of the
// book's middle turns to the next page, one on or left of it to the
// previous one, with the page-turn effect; pages can be closed by
// keywords, a page can hold one task that the first click on it does, and
// the page can be kept in the player's profile. The book's record (book
// data) is named by the item's parameter; it is looked up, with the page
// items, on the first tick. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/vfx/book/vfx_book.h"
#include "hom/items/hom_item.h"

namespace hom {

struct BookInfo;
struct BookItem;
class ItemEffect;

// The page area the page-turn effect captures: the box around the page
// items, kept inside the screen, drawn by their bodies.
class HOMBookObj : public vfx::VFXBookObj {
public:
    explicit HOMBookObj(const std::vector<HOMItem*>& pages);

    // The visible page items' bodies, in list order, moved by -offset.
    void RenderPage(const math::Vec2& offset) override;
    math::Vec2 GetPosition() const override { return topLeft; }
    math::Vec2 GetSize() const override { return bottomRight - topLeft; }

    const std::vector<HOMItem*>& pages;
    math::Vec2 topLeft{1.0f, 1.0f};
    math::Vec2 bottomRight{0.0f, 0.0f};
};

class HOMItemBook : public HOMItem {
public:
    // The set and key of the page kept in the player's profile: the set
    // below, the book's name.
    static constexpr const char* kSaveSet = "item_book";

    // A page item's picture before the book changed it.
    struct OrigImage {
        std::string path;
    };

    // Hears the item registry for page items that go away.
    explicit HOMItemBook(HOMRoom* room);
    ~HOMItemBook() override;

    void Tick(float dt) override;
    // The turning page while it turns (point-sampled), then the running
    // effects; the pages themselves are the page items'.
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale) override;
    void OnClicked(const math::Vec2& point) override;
    // The cursor for where the pointer is over the book.
    std::string GetCursor() override { return GetPageCursor(); }
    std::string GetKindName() const override { return "book"; }
    void* GetKindData() override { return flip.get(); }
    bool ChangesRenderState() override { return true; }
    // The current page shown again with the new keywords, unless it turns.
    void OnSynced() override;

    virtual std::string GetPageCursor();
    virtual void NextPage();
    virtual void PrevPage();
    // Shows the 0-based page on the page items.
    virtual void ShowPage(int32_t page);
    virtual void RunPageEffect(const std::string& effectName, bool endOthers);
    // One effect over the book following the item (the book when null).
    virtual void StartEffect(const std::string& effectName, HOMItem* item, bool endOthers);

    // Whether the 0-based page can be shown: without both keyword bases or
    // a save store every page can; else the level of the show keyword of
    // the page ("<base>_<page number>") must reach the hide keyword's.
    bool IsPageEnabled(int32_t page) const;
    // The next (previous) enabled page after the 0-based page; -1 when
    // there is none. wrapped: the search went round the end.
    int32_t FindNextPage(int32_t page, bool& wrapped) const;
    int32_t FindPrevPage(int32_t page, bool& wrapped) const;
    // The task of the 1-based page and whether it is done.
    const BookItem* GetPageItem(int32_t page, bool& done) const;
    // The pending task's cursor of the 1-based page; empty otherwise.
    std::string GetPageItemCursor(int32_t page) const;
    // Whether the page item shows on the 0-based page.
    bool IsItemVisibleOnPage(const std::string& itemName, int32_t page) const;
    // The picture the page item shows on the 0-based page; empty: keep it.
    std::string GetPageImage(const std::string& itemName, int32_t page) const;

    std::unique_ptr<vfx::VFXBook> flip;
    const BookInfo* book = nullptr;
    std::vector<HOMItem*> pages;
    int32_t currentPage = 0;
    bool setUp = false;
    std::vector<std::unique_ptr<ItemEffect>> effects;
    num::NamedSet<OrigImage*> origImages{true, true, false};

private:
    void SetUp();
    // The page read back from the profile, kept within the book.
    void RestorePage();
    // Both page pictures of the effect show the pages as they are now.
    void CaptureBoth();
    // The step to the page found; forward: the higher page comes in.
    void TurnTo(int32_t page, bool forward, const std::string& sound);
    static void OnItemGone(HOMItem* item, void* self, void* user);
};

} // namespace hom
