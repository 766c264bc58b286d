/*
 * Keeps registered pictures packed into shared pages, with the heavy work put off behind a dirty
 * flag. Register, Acquire and Release adjust the entry table, the reference counts and that flag;
 * Rebuild then sizes the entries, discards the old pages, packs from scratch and renders. Entries,
 * pages and tree nodes refer to each other by raw pointer, so order matters when one of them goes:
 * Release makes the nodes forget an entry before deleting it, and Rebuild clears the entries' page
 * pointers before deleting the pages.
 */
#include "engine/render/atlas_cache.h"

#include <algorithm>
#include <atomic>

#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/math/vector.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/util/log.h"

namespace {

#define ATLAS_LOG(level) LOG_MSG((level), "atlas_cache")

// Lives outside the atlas and has no destructor work, so it can still be read after the atlas is
// destroyed.
std::atomic<bool> g_alive{false};

constexpr uint32_t kPageOutline = 0xFFFF0000u;
constexpr uint32_t kNodeOutline = 0xFFFFFFFFu;

// Visits every held entry: the node's, then its left subtree, then its
// right subtree.
template <typename Visit>
void VisitEntries(const AtlasCache::Node* node, Visit&& visit)
{
    if (!node)
        return;
    if (node->entry)
        visit(node->entry);
    VisitEntries(node->left.get(), visit);
    VisitEntries(node->right.get(), visit);
}

// Lets every node that holds the entry forget it.
void Forget(AtlasCache::Node* node, const AtlasCache::AtlasEntry* entry)
{
    if (!node)
        return;
    if (node->entry == entry)
        node->entry = nullptr;
    Forget(node->left.get(), entry);
    Forget(node->right.get(), entry);
}

// Outlines the node and its subtrees inside a debug grid cell.
void OutlineNodes(const AtlasCache::Node* node, const math::Vec2& cell, const math::Vec2& cellSize)
{
    if (!node)
        return;
    const float page = static_cast<float>(AtlasCache::kPageSize);
    const float pad = static_cast<float>(AtlasCache::kEntryPadding);
    const math::Vec2 corner(cell.x + node->x / page * cellSize.x, cell.y + node->y / page * cellSize.y);
    // The padding is taken off the span, so an outline shows the picture's own area and
    // neighbouring outlines stay apart.
    const math::Vec2 span((node->width - pad) / page * cellSize.x, (node->height - pad) / page * cellSize.y);
    dd::DdMan::Instance().AddBox2D(corner, corner + span, kNodeOutline, node->entry != nullptr);
    OutlineNodes(node->left.get(), cell, cellSize);
    OutlineNodes(node->right.get(), cell, cellSize);
}

} // namespace

AtlasCache::AtlasEntry::AtlasEntry(const std::string& entryName, float l, float t, float r, float b,
                                   DrawCallback callback, void* user, bool clientFlag)
    : drawCallback(callback), userData(user), flag(clientFlag), name(entryName), left(l), top(t), right(r),
      bottom(b)
{
}

void AtlasCache::AtlasEntry::Bind(uint32_t stage) const
{
    if (page && page->image)
        page->image->Bind(stage);
}

void AtlasCache::AtlasPage::Renew()
{
    if (!image && Graphics::HasImageCache())
        image = Graphics::AcquireCacheImage(kPageSize, kPageSize, 32, __FILE__, "AtlasCache::AtlasPage::Renew",
                                            __LINE__);
    // Runs for an image the page already had as well. Without an image the root stays 0 x 0, so no
    // entry of positive size can be packed into the page.
    if (image) {
        root.width = static_cast<int32_t>(image->width);
        root.height = static_cast<int32_t>(image->height);
    }
}

AtlasCache& AtlasCache::Get()
{
    static AtlasCache atlas;
    return atlas;
}

bool AtlasCache::IsAlive()
{
    // Reads the flag alone; going through Get() would construct the atlas just to answer.
    return g_alive.load();
}

AtlasCache::AtlasCache()
{
    g_alive = true;
}

AtlasCache::~AtlasCache()
{
    g_alive = false;
    DeletePages();
}

bool AtlasCache::Register(AtlasEntry* entry)
{
    if (!entry || entry->name.empty() || entries_.Has(entry->name))
        return false;
    ++entry->refCount;
    entries_.Add(entry->name, entry);
    dirty_ = true;
    return true;
}

AtlasCache::AtlasEntry* AtlasCache::Acquire(const std::string& name, bool flag)
{
    AtlasEntry* entry = entries_.Find(name);
    if (!entry)
        return nullptr;
    // All holders of a name share one entry, so the latest caller's flag replaces the one earlier
    // callers stored.
    if (entry->flag != flag) {
        entry->flag = flag;
        dirty_ = true;
    }
    ++entry->refCount;
    return entry;
}

void AtlasCache::Release(const std::string& name, bool markDirty)
{
    if (AtlasEntry* entry = entries_.Find(name)) {
        if (--entry->refCount == 0) {
            // The packing may still name it until the next rebuild.
            for (const auto& page : pages_)
                Forget(&page->root, entry);
            entries_.Remove(name, true);
        }
    }
    // With markDirty false the rest of the packing stays as it is, and the freed rectangle is left
    // empty until something else marks the atlas dirty.
    if (markDirty)
        dirty_ = true;
}

void AtlasCache::Rebuild()
{
    if (!dirty_) {
        // A device reset takes the pages' pictures with it: the packing
        // stands, and the entries draw their pictures into them again.
        for (const auto& page : pages_)
            if (page->image && !page->image->valid)
                RenderPage(*page);
        return;
    }
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    std::vector<AtlasEntry*> collected;
    for (const auto& item : entries_) {
        AtlasEntry* entry = item.value;
        // Fractions become whole pixels of the current screen, rounded toward zero. On a 1920 x
        // 1080 screen an entry spanning 0.25 by 0.5 is 480 x 540, stored as 483 x 543 with the
        // padding.
        entry->width = static_cast<int32_t>(float(screen.width) * (entry->right - entry->left)) + kEntryPadding;
        entry->height = static_cast<int32_t>(float(screen.height) * (entry->bottom - entry->top)) + kEntryPadding;
        entry->x = entry->y = 0;
        // Must be cleared before DeletePages: Insert gives an oversized entry no page, and its old
        // pointer would otherwise lead to a deleted one.
        entry->page = nullptr;
        collected.push_back(entry);
    }
    DeletePages();
    // Larger areas go first, since small entries can still fill the gaps that remain. The product
    // is taken in 64 bits so that large sizes cannot overflow, and entries of equal area keep the
    // table's order.
    std::stable_sort(collected.begin(), collected.end(), [](const AtlasEntry* a, const AtlasEntry* b) {
        return int64_t(a->width) * a->height > int64_t(b->width) * b->height;
    });
    for (AtlasEntry* entry : collected)
        Insert(entry);
    RenderPages();
    dirty_ = false;
}

void AtlasCache::Insert(AtlasEntry* entry)
{
    if (!entry)
        return;
    // The sizes include the padding, so the largest picture accepted is 2045 pixels a side. A
    // refused entry stays registered with a null page: its callback is not run and Bind does
    // nothing.
    if (entry->width > kPageSize || entry->height > kPageSize) {
        ATLAS_LOG(util::MSG_ERROR) << "Atlas cache entry is too big: " << entry->name;
        return;
    }
    for (const auto& page : pages_) {
        if (PackNode(&page->root, entry)) {
            entry->page = page.get();
            return;
        }
    }
    auto page = std::make_unique<AtlasPage>();
    page->Renew();
    if (!page->image && Graphics::HasImageCache())
        ATLAS_LOG(util::MSG_ERROR) << "Faled to create oages for atlas cache entry: " << entry->name;
    // The entry belongs to the new page even where it does not fit.
    PackNode(&page->root, entry);
    // Pages are heap objects held by unique_ptr, so this pointer stays valid when the vector moves
    // or grows. It has to be taken before the move empties the local.
    entry->page = page.get();
    pages_.push_back(std::move(page));
}

AtlasCache::Node* AtlasCache::PackNode(Node* node, AtlasEntry* entry)
{
    while (node) {
        // A split node holds no entry itself. The left subtree is searched by recursion, the right
        // one by continuing the loop.
        if (node->left && node->right) {
            if (Node* placed = PackNode(node->left.get(), entry))
                return placed;
            node = node->right.get();
            continue;
        }
        // The only refusal of a leaf, made before anything is changed, so a failed search leaves
        // the tree untouched. Past this point the entry fits and placement is certain.
        if (node->entry || node->width < entry->width || node->height < entry->height)
            return nullptr;
        if (node->width == entry->width && node->height == entry->height) {
            node->entry = entry;
            entry->x = node->x;
            entry->y = node->y;
            return node;
        }
        // Cuts along the side with more room left. A 483 x 543 entry in an empty 2048 x 2048 page
        // leaves dw 1565 and dh 1505, so the left child is 483 x 2048 and the right one 1565 x
        // 2048 at x 483. The next pass has dw 0 and cuts the left child into 483 x 543, an exact
        // fit, and 483 x 1505 below it.
        const int32_t dw = node->width - entry->width;
        const int32_t dh = node->height - entry->height;
        node->left = std::make_unique<Node>();
        node->right = std::make_unique<Node>();
        Node& l = *node->left;
        Node& r = *node->right;
        l.x = node->x;
        l.y = node->y;
        if (dw > dh) {
            l.width = entry->width;
            l.height = node->height;
            r.width = dw;
            r.height = node->height;
            r.x = node->x + entry->width;
            r.y = node->y;
        } else {
            l.width = node->width;
            l.height = entry->height;
            r.width = node->width;
            r.height = dh;
            r.x = node->x;
            r.y = node->y + entry->height;
        }
        node = node->left.get();
    }
    return nullptr;
}

void AtlasCache::RenderPages()
{
    for (const auto& page : pages_)
        RenderPage(*page);
}

void AtlasCache::RenderPage(AtlasPage& page)
{
    // Callbacks run only between a successful BeginRender and EndRender; a page that cannot start
    // keeps its packing and is skipped.
    if (!page.image || !page.image->BeginRender())
        return;
    page.image->Clear(0);
    VisitEntries(&page.root, [](AtlasEntry* entry) {
        if (entry->drawCallback)
            entry->drawCallback(entry, entry->userData);
    });
    page.image->EndRender();
}

void AtlasCache::ReleasePages()
{
    for (const auto& page : pages_) {
        Graphics::FreeCacheImage(page->image);
        // Nulled because entries still point at this page, and Bind tests the image before using
        // it.
        page->image = nullptr;
    }
}

void AtlasCache::DeletePages()
{
    ReleasePages();
    pages_.clear();
}

void AtlasCache::DebugDraw()
{
    Graphics* graphics = Graphics::Get();
    const math::Vec2 cellSize(1.0f / 3.0f, 1.0f / 3.0f);
    for (size_t i = 0; i < pages_.size(); ++i) {
        const AtlasPage& page = *pages_[i];
        // Pages fill rows of three: page 4 lands in column 1, row 1, with its corner at one third
        // of the screen both ways.
        const math::Vec2 cell(float(i % 3) * cellSize.x, float(i / 3) * cellSize.y);
        if (graphics && page.image) {
            page.image->Bind(0);
            ScreenVertex* vertices = Graphics::GetQuadVertices();
            const uint32_t count = Graphics::BuildQuad(cell, cellSize, math::Vec2(0.0f, 0.0f),
                                                       math::Vec2(1.0f, 1.0f), 0xFFFFFFFFu, vertices);
            graphics->DrawArray(vertices, count, kPrimTriangleList);
        }
        dd::DdMan::Instance().AddBox2D(cell, cell + cellSize, kPageOutline);
        OutlineNodes(&page.root, cell, cellSize);
    }
}
