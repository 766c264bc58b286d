#pragma once
// Interactive things of the rooms: the interaction variants of items
// ("infos/interactive_items.lua", "InteractiveItems"), dialogue-like
// interactive scenes ("infos/interactive_scenes.lua", "InteractiveScenes")
// and the items linked to numbered nodes of a room layout
// ("infos/layout_itemlinks.lua", "LayoutItemLinks"). Several entries of one
// name add to one record. Built on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/num/param_set.h"
#include "hom/tables/design_table.h"
#include "hom/tables/keyword_test.h"

namespace hom {

struct InteractiveItemVariant {
    std::string icon;
    std::string type;
    std::string action;
    std::string minigame;
    std::string unlockKeyword;
    std::string doneKeyword;
};

struct InteractiveItemSet {
    std::string name;
    std::vector<InteractiveItemVariant> variants;
};

class InteractiveItemData : public DesignTable<InteractiveItemSet, InteractiveItemData> {
public:
    static constexpr const char* kFile = "infos/interactive_items.lua";
    static constexpr const char* kTable = "InteractiveItems";

    InteractiveItemData();

    // The first variant of the item, in file order, of the kind (any kind
    // when empty) that is unlocked and not done; with no keyword test (no
    // save store yet) the keyword conditions are not asked. Null for none.
    const InteractiveItemVariant* GetActiveVariant(const std::string& itemName, const std::string& kind,
                                                   const KeywordTest* keywords) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct InteractiveSceneOption {
    std::string option;
    std::string condition;
    std::string action;
    std::string optionItem;
    bool hiddenOption = false;
    // Follow-up scenes as (name, tag) pairs.
    std::vector<std::pair<std::string, std::string>> next;
};

struct InteractiveSceneInfo {
    std::string name;
    std::string panel;
    std::string text;
    std::string title;
    std::string image;
    std::string target;
    std::string targetAction;
    std::string abortAction;
    std::vector<std::string> whiteList;
    std::vector<std::string> blackList;
    bool clickThru = false;
    bool blockNavigation = false;
    std::string voice;
    num::ParamSet voiceParams;
    std::vector<InteractiveSceneOption> options;
};

class InteractiveSceneData : public DesignTable<InteractiveSceneInfo, InteractiveSceneData> {
public:
    static constexpr const char* kFile = "infos/interactive_scenes.lua";
    static constexpr const char* kTable = "InteractiveScenes";

    InteractiveSceneData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct LayoutItemNode {
    std::string item;
    int32_t type = -1; // the file's Type minus 1
    int32_t uidFrom = -1;
    int32_t uidTo = -1;
};

struct LayoutItemLinkInfo {
    LayoutItemLinkInfo() : nodesByItem(false, true, false) {}

    std::string layout;
    std::string room;
    // The first node of each item; nodes holds every node in file order and
    // owns them.
    num::NamedSet<LayoutItemNode*> nodesByItem;
    std::vector<std::unique_ptr<LayoutItemNode>> nodes;
};

class LayoutItemLinkData : public DesignTable<LayoutItemLinkInfo, LayoutItemLinkData> {
public:
    static constexpr const char* kFile = "infos/layout_itemlinks.lua";
    static constexpr const char* kTable = "LayoutItemLinks";

    LayoutItemLinkData();

    const LayoutItemLinkInfo* Find(const std::string& layout, const std::string& room) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
