#pragma once
// The pairs of items that combine ("infos/combinations.lua",
// "Combinations"): an item used on another, with the result and what
// happens. Besides the records, an index lists for every item named in a
// pair the combinations it takes part in, in file order. Built on first
// use.
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/tables/design_table.h"

namespace hom {

struct CombinationInfo {
    // The other item of the pair: ItemB for ItemA (ignoring case), else ItemA.
    const std::string& PartnerOf(const std::string& item) const;

    std::string ItemA, ItemB, Result, Prerequisite, RequisiteString, Journal, PlayEffect, Action;
    std::string ActionOnWrongA, ActionOnWrongB, Cursor;
    bool DeleteA = false;
    bool DeleteB = false;
    bool ForceDelete = false;
    bool KeepResultOnCursor = false;
    bool IsWrong = false;
    bool OneWay = false; // matches only in the written order
    bool DisableFailMsg = false;
};

struct CombosByItem {
    std::string name;
    // Not owned; a pair of an item with itself is listed twice.
    std::vector<const CombinationInfo*> combos;
};

class CombinationData : public DesignTable<CombinationInfo, CombinationData> {
public:
    static constexpr const char* kFile = "infos/combinations.lua";
    static constexpr const char* kTable = "Combinations";

    CombinationData();

    // The record written as (itemA, itemB); the table keeps one direction
    // only, and the caller decides whether the reversed pair counts.
    const CombinationInfo* Find(const std::string& itemA, const std::string& itemB) const;
    // The row that combines the pair when the first is used on the second:
    // the one written in that order, else the reversed one unless it is
    // OneWay. The room's test and the combination run both ask this.
    const CombinationInfo* FindEitherWay(const std::string& used, const std::string& target) const;
    // Every combination the item takes part in; null when there is none.
    const CombosByItem* FindCombos(const std::string& item) const { return byItem_.Find(item); }
    const num::NamedSet<CombosByItem*>& ByItem() const { return byItem_; }

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    CombosByItem* IndexOf(const std::string& item);

    num::NamedSet<CombosByItem*> byItem_{true, true, false};
};

} // namespace hom
