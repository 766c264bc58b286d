/*
 * Turns item specs into items through a table of creators keyed by kind. The constructor fills the
 * table with the scene core and video kinds, and later callers may add more. CreateItem parses a
 * spec, drops the item if its record or room rules it out, then looks the kind up and calls its
 * creator. Chapter filtering depends on the progress object having been installed beforehand.
 */
#include "hom/items/hom_item_factory.h"

#include <set>

#include "engine/ui/ui_version_replacer.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/engine_kinds/scene_core_kinds.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_spec.h"
#include "hom/items/video/video_kinds.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/story/story_data.h"

namespace hom {

HOMItemFactory::HOMItemFactory()
{
    // The registrars get *this because calling Get() here would re-enter the static that is still
    // being constructed.
    RegisterSceneCoreKinds(*this);
    RegisterVideoKinds(*this);
}

HOMItemFactory& HOMItemFactory::Get()
{
    static HOMItemFactory factory;
    return factory;
}

void HOMItemFactory::AddKind(const std::string& key, CreateFunc create)
{
    if (key.empty() || !create || kinds_.Has(key))
        return;
    kinds_.Add(key, new ITEM_FUNC{key, std::string(), create, nullptr});
}

void HOMItemFactory::AddKindWithData(const std::string& key, const std::string& userData, CreateWithDataFunc create)
{
    if (key.empty() || !create || kinds_.Has(key))
        return;
    kinds_.Add(key, new ITEM_FUNC{key, userData, nullptr, create});
}

// The room's item list is tested first, so it can drop an item that has no record. After that a
// missing record keeps the item, and a list left empty in the record restricts nothing.
bool HOMItemFactory::IsExcluded(const std::string& name, HOMRoom* room) const
{
    if (room && ItemRoom::Of(room)->MatchesItemList(name))
        return true;
    const ItemInfo* record = ItemData::Get().Find(name);
    if (!record)
        return false;
    if (!record->versionList.empty()) {
        const UIVersionReplacer& tags = UIVersionReplacer::Get();
        bool accepted = false;
        for (const std::string& tag : record->versionList)
            accepted = accepted || tags.HasTag(tag);
        if (!accepted)
            return true;
    }
    if (!record->chapterList.empty()) {
        const ChapterData& chapters = ChapterData::Get();
        if (const ChapterInfo* current = chapters.GetCurrentChapter(progress_)) {
            bool anyKnown = false, currentListed = false;
            // Chapter names that the table does not know are ignored. With a list of one unknown
            // name anyKnown stays false and the item is kept; one known name other than the
            // current chapter drops it.
            for (const std::string& chapter : record->chapterList) {
                if (!chapters.Find(chapter))
                    continue;
                anyKnown = true;
                currentListed = currentListed || util::EqualsNoCase(chapter, current->Name);
            }
            if (anyKnown && !currentListed)
                return true;
        }
    }
    if (!record->roomTagList.empty()) {
        bool tagged = false;
        // Without a room no tag can match, so an item restricted by room tags is dropped.
        for (const std::string& tag : record->roomTagList)
            tagged = tagged || (room && ItemRoom::Of(room)->HasRoomTag(tag));
        if (!tagged)
            return true;
    }
    return false;
}

HOMItem* HOMItemFactory::CreateItem(const std::string& spec, HOMRoom* room, std::string& name, std::string& kind,
                                    std::string& param)
{
    if (spec.empty())
        return nullptr;
    // The three outputs are filled before the exclusion test, so they may be set even when null is
    // returned.
    ParseItemSpec(spec, name, kind, param);
    if (!name.empty() && IsExcluded(name, room))
        return nullptr;
    if (kind.empty())
        kind = "sprite";
    const ITEM_FUNC* entry = kinds_.Find(kind);
    if (!entry || (!entry->create && !entry->createWithData))
        entry = kinds_.Find("sprite");
    if (!entry) {
        // Picture items come with the item kinds; until they are registered
        // a layout's pictures are left out, each kind reported once.
        static std::set<std::string> reported;
        if (reported.insert(util::ToLower(kind)).second)
            LOG_MSG(util::MSG_ERROR, "hom_item_factory")
                << "Item kind '" << kind << "' is not available: its items are not created";
        return nullptr;
    }
    HOMItem* item = entry->createWithData ? entry->createWithData(room, entry->userData) : entry->create(room);
    if (item)
        item->kindKey = kind;
    return item;
}

} // namespace hom
