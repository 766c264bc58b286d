#pragma once
// Makes every room item from an item spec (see hom_item_spec.h): decides
// whether the item exists at all in the current version, chapter and room,
// picks the kind's creator by key and creates the item uninitialised; the
// caller initialises it with the name and parameter the factory gives back.
// Kinds join the table by key when their subsystem registers them; the
// first registration of a key wins.
#include <string>

#include "engine/num/named_set.h"

namespace hom {

class ChapterProgress;
class HOMItem;
class HOMRoom;

class HOMItemFactory {
public:
    using CreateFunc = HOMItem* (*)(HOMRoom* room);
    using CreateWithDataFunc = HOMItem* (*)(HOMRoom* room, const std::string& userData);

    struct ITEM_FUNC {
        std::string key;
        std::string userData;
        CreateFunc create = nullptr;
        CreateWithDataFunc createWithData = nullptr;
    };

    static HOMItemFactory& Get();

    // Null for an empty spec and for an item that the version tags, the
    // chapter, the room's tags or its item list leave out. An unregistered
    // kind falls back to "sprite"; the item keeps the kind as parsed.
    HOMItem* CreateItem(const std::string& spec, HOMRoom* room, std::string& name, std::string& kind,
                        std::string& param);

    void AddKind(const std::string& key, CreateFunc create);
    void AddKindWithData(const std::string& key, const std::string& userData, CreateWithDataFunc create);
    const ITEM_FUNC* Find(const std::string& key) const { return kinds_.Find(key); }

    // Where the current chapter is read from; null skips the chapter test.
    // The installer keeps ownership.
    void SetChapterProgress(const ChapterProgress* progress) { progress_ = progress; }

private:
    HOMItemFactory();

    bool IsExcluded(const std::string& name, HOMRoom* room) const;

    num::NamedSet<ITEM_FUNC*> kinds_{true, true, false};
    const ChapterProgress* progress_ = nullptr;
};

// The factory's creation callback for a kind made from its room alone.
template <typename Kind> HOMItem* MakeItemKind(HOMRoom* room) { return new Kind(room); }

} // namespace hom
