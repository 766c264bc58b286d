/*
 * Turns script table entries into item interaction variants, interactive scenes and layout links.
 * Each constructor starts the build, and ReadEntry handles one entry: it drops entries lacking a
 * required name, gets the record for the name or name pair through FindOrAdd, then appends a
 * variant, option or node to it. The vectors therefore keep file order, and GetActiveVariant
 * relies on that order when it picks the first variant that fits.
 */
#include "hom/tables/items/interactive_data.h"

#include <algorithm>
#include <climits>

#include "engine/script/lua_readers.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/pair_key.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetInt;
using script::GetString;

// Build runs in this constructor's body because a virtual call made during base construction would
// not reach this class's ReadEntry.
InteractiveItemData::InteractiveItemData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

const InteractiveItemVariant* InteractiveItemData::GetActiveVariant(const std::string& itemName,
                                                                    const std::string& kind,
                                                                    const KeywordTest* keywords) const
{
    const InteractiveItemSet* set = Find(itemName);
    if (!set)
        return nullptr;
    for (const InteractiveItemVariant& variant : set->variants) {
        if (!kind.empty() && !util::EqualsNoCase(variant.type, kind))
            continue;
        // An empty keyword sets no condition. With a first variant done by "A" and a second
        // unlocked by "A", the first is returned until "A" holds, then the second.
        if (keywords && ((!variant.unlockKeyword.empty() && !(*keywords)(variant.unlockKeyword)) ||
                         (!variant.doneKeyword.empty() && (*keywords)(variant.doneKeyword))))
            continue;
        // Points into the set's vector, so the table keeps ownership and appending another variant
        // could invalidate it.
        return &variant;
    }
    return nullptr;
}

void InteractiveItemData::ReadEntry(const luaplus::Value& e)
{
    const std::string name = GetString(e, "Name", "");
    if (name.empty())
        return;
    InteractiveItemSet* set = FindOrAdd(name, [&] { return new InteractiveItemSet{name, {}}; });
    InteractiveItemVariant variant;
    variant.icon = GetString(e, "Icon", "");
    variant.type = GetString(e, "Type", "");
    variant.action = GetString(e, "Action", "");
    variant.minigame = GetString(e, "Minigame", "");
    variant.unlockKeyword = GetString(e, "UnlockKeyword", "");
    variant.doneKeyword = GetString(e, "DoneKeyword", "");
    set->variants.push_back(std::move(variant));
}

InteractiveSceneData::InteractiveSceneData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void InteractiveSceneData::ReadEntry(const luaplus::Value& e)
{
    const std::string name = GetString(e, "Name", "");
    if (name.empty())
        return;
    // Scene-wide fields are read only while the record is being made, so they come from the
    // scene's first entry. Later entries of the same name add an option, and a different Panel or
    // Text in them has no effect.
    InteractiveSceneInfo* scene = FindOrAdd(name, [&] {
        auto* made = new InteractiveSceneInfo;
        made->name = name;
        made->panel = GetString(e, "Panel", "");
        made->text = GetString(e, "Text", "");
        made->title = GetString(e, "Title", "");
        made->image = GetString(e, "Image", "");
        made->target = GetString(e, "Target", "");
        made->targetAction = GetString(e, "TargetAction", "");
        made->abortAction = GetString(e, "AbortAction", "");
        made->whiteList = util::Tokenize(GetString(e, "WhiteList", ""), ",|");
        made->blackList = util::Tokenize(GetString(e, "BlackList", ""), ",|");
        made->clickThru = GetFlag(e, "ClickThru", false);
        made->blockNavigation = GetFlag(e, "BlockNavigation", false);
        const std::string voice = GetString(e, "Voice", "");
        if (!voice.empty()) {
            std::string params;
            util::SplitBrackets(voice, made->voice, params, '[', ']');
            made->voiceParams.Parse(params, true);
        }
        return made;
    });
    // Every named entry appends one option, even if its option fields are all empty.
    InteractiveSceneOption option;
    option.option = GetString(e, "Option", "");
    option.condition = GetString(e, "Condition", "");
    option.action = GetString(e, "Action", "");
    option.optionItem = GetString(e, "OptionItem", "");
    option.hiddenOption = GetFlag(e, "HiddenOption", false);
    // "SceneA[x]|SceneB" gives the pairs (SceneA, x) and (SceneB, empty). A piece without a name
    // before its bracket is dropped.
    for (const std::string& piece : util::Tokenize(GetString(e, "Next", ""), ",;|", true, "[]{}()")) {
        std::string next, tag;
        util::SplitBrackets(piece, next, tag, '[', ']');
        if (!next.empty())
            option.next.emplace_back(next, tag);
    }
    scene->options.push_back(std::move(option));
}

LayoutItemLinkData::LayoutItemLinkData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

// This two-name Find hides the base's single-name lookup for callers of this class, since records
// are keyed by the pair.
const LayoutItemLinkInfo* LayoutItemLinkData::Find(const std::string& layout, const std::string& room) const
{
    return FindPair(layout, room);
}

void LayoutItemLinkData::ReadEntry(const luaplus::Value& e)
{
    const std::string layout = GetString(e, "Name", "");
    const std::string room = GetString(e, "Room", "");
    if (layout.empty() || room.empty())
        return;
    const std::string key = PairKey(layout, room, kFile);
    if (key.empty())
        return;
    // The link is made before the item is checked, so a link that is found may still have no
    // nodes.
    LayoutItemLinkInfo* link = FindOrAdd(key, [&] {
        auto* made = new LayoutItemLinkInfo;
        made->layout = layout;
        made->room = room;
        return made;
    });
    auto node = std::make_unique<LayoutItemNode>();
    node->item = GetString(e, "Item", "");
    // Raising the value to INT32_MIN + 1 first keeps the subtraction from overflowing. Type 3 is
    // stored as 2, and a missing Type as -1.
    node->type = std::max(GetInt(e, "Type", 0), INT32_MIN + 1) - 1;
    node->uidFrom = GetInt(e, "UIDFrom", -1);
    // uidFrom must be read first, as it is the fallback here: UIDFrom 5 without UIDTo gives the
    // range 5 to 5.
    node->uidTo = GetInt(e, "UIDTo", node->uidFrom);
    if (node->item.empty())
        return;
    // Indexed before the move, which leaves node null. The raw pointer stays valid when the vector
    // grows because the node itself lives on the heap.
    link->nodesByItem.Add(node->item, node.get());
    link->nodes.push_back(std::move(node));
}

} // namespace hom
