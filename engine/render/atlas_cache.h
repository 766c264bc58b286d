#pragma once
// Packs many small pictures into a few large render-target pages, so that
// they draw from one texture each. A client registers an entry with a
// name, the screen rectangle its picture covers and a callback that draws
// the picture; a rebuild sizes every entry in pixels, packs them, largest
// first, into pages of kPageSize x kPageSize with a binary-tree packer and
// has each entry's callback draw into its page at the entry's position.
// Clients then bind an entry's page and draw the entry's region. Pages are
// images of the renderer's render-target pool and go back to it. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

class ImageCache;

class AtlasCache {
public:
    static constexpr int32_t kPageSize = 2048;
    // Pixels added to each dimension of an entry's picture.
    static constexpr int32_t kEntryPadding = 3;

    struct AtlasPage;

    struct AtlasEntry {
        // Draws the entry's picture into the page being rendered, at the
        // entry's position.
        using DrawCallback = void (*)(AtlasEntry* entry, void* userData);

        AtlasEntry(const std::string& name, float left, float top, float right, float bottom,
                   DrawCallback drawCallback, void* userData, bool flag);

        // Binds the page's image to the stage; nothing while the entry has
        // no page or the page no image.
        void Bind(uint32_t stage) const;

        DrawCallback drawCallback;
        void* userData;
        // A client flag; a change through AtlasCache::Acquire marks the
        // atlas dirty.
        bool flag;
        std::string name;
        // Null until packed.
        AtlasPage* page = nullptr;
        // Packed size in pixels (the picture's plus kEntryPadding) and the
        // top-left corner in the page.
        int32_t width = 0;
        int32_t height = 0;
        int32_t x = 0;
        int32_t y = 0;
        // The picture on screen, in screen fractions.
        float left;
        float top;
        float right;
        float bottom;
        uint32_t refCount = 0;
    };

    // A rectangle of a page, in pixels: a leaf that is free or holds one
    // entry, or a node split into two children.
    struct Node {
        std::unique_ptr<Node> left;
        std::unique_ptr<Node> right;
        int32_t width = 0;
        int32_t height = 0;
        int32_t x = 0;
        int32_t y = 0;
        AtlasEntry* entry = nullptr;
    };

    struct AtlasPage {
        // Takes a page image from the pool when the page has none and a
        // pool exists; the root then spans the image.
        void Renew();

        Node root;
        // From the pool, given back to it; null when there is none.
        ImageCache* image = nullptr;
    };

    static AtlasCache& Get();
    // True from the atlas's construction until its destruction begins.
    static bool IsAlive();

    AtlasCache(const AtlasCache&) = delete;
    AtlasCache& operator=(const AtlasCache&) = delete;

    // Takes the entry over (one reference) and answers true, unless it is
    // null, has no name, or its name is taken: then false, and the entry
    // stays the caller's to delete.
    bool Register(AtlasEntry* entry);
    // The entry of that name with one more reference, or null. Storing a
    // different flag marks the atlas dirty.
    AtlasEntry* Acquire(const std::string& name, bool flag);
    // Gives one reference back; the last one deletes the entry. markDirty
    // marks the atlas dirty, registered name or not.
    void Release(const std::string& name, bool markDirty);
    // Packs and draws every entry again, when something marked the atlas
    // dirty; otherwise draws again the pages whose pictures are gone (a
    // device reset), as they were packed.
    void Rebuild();
    void MarkDirty() { dirty_ = true; }
    // Every page gives its image back to the pool; pages and packing stay,
    // and entries bind nothing until the next rebuild.
    void ReleasePages();
    // The pages in a grid of thirds of the screen, each outlined in red,
    // with the outlines of their packing nodes (filled where an entry is).
    void DebugDraw();

    bool IsDirty() const { return dirty_; }
    const std::vector<std::unique_ptr<AtlasPage>>& Pages() const { return pages_; }
    uint32_t EntryCount() const { return entries_.Count(); }

private:
    AtlasCache();
    ~AtlasCache();

    // Places the entry in the first page with room, else in a new page.
    void Insert(AtlasEntry* entry);
    // The node of the subtree that now holds the entry, or null.
    static Node* PackNode(Node* node, AtlasEntry* entry);
    void RenderPages();
    // Clears the page and has each of its entries draw into it.
    void RenderPage(AtlasPage& page);
    // Gives every page's image back and deletes the pages.
    void DeletePages();

    std::vector<std::unique_ptr<AtlasPage>> pages_;
    num::NamedSet<AtlasEntry*> entries_{true, true, false};
    bool dirty_ = false;
};
