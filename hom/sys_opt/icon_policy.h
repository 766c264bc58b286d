#pragma once
// The policy object's names of item icons and cursors: the small, large and
// container icons of an item, the icons with counts built on them, the
// cursor an inventory item shows, and the rule that numbers the names of
// indexed pieces.
#include <cstdint>
#include <string>

namespace hom {

struct ItemInfo;

class HOMIconPolicy {
public:
    // The policy object while it lives; null before and after.
    static HOMIconPolicy* Get();

    virtual std::string GetSmallIconName(const std::string& name) { return "icon_" + name + "_sm"; }
    virtual std::string GetLargeIconName(const std::string& name) { return "icon_" + name + "_lg"; }
    virtual std::string GetContainerIconName(const std::string& name, bool /*isOpened*/)
    {
        return GetSmallIconName(name);
    }
    // Kind 0 is empty, 1 usable here, 2 not usable here, 3 dragging; the
    // record's own cursor text for the kind comes first.
    virtual std::string GetItemCursorName(const ItemInfo* record, int32_t kind);
    // A negative number is absent: base, base_bbb, baseaaa, baseaaa_bbb.
    virtual std::string FormatIndexedName(const std::string& base, int32_t a, int32_t b);
    virtual bool AllowsIndexedIcons() { return true; }

    // Icon names with counts. A count below 0 asks the current inventory
    // (the large name only while indexed icons are allowed).
    std::string GetIndexedSmallIconName(const std::string& name, int32_t count);
    std::string GetSmallIconForInfo(const ItemInfo* record);
    std::string GetIndexedIconName(const std::string& name, int32_t count);
    std::string GetIconForInfo(const ItemInfo* record);
    std::string GetContainerIconOrEmpty(const char* name, bool isOpened);

protected:
    HOMIconPolicy() = default;
    virtual ~HOMIconPolicy();

private:
    std::string IndexedIcon(const std::string& name, const std::string& plain, int32_t count, bool asksInventory);
};

// The base indexed-name rule, for readers that run without a policy object.
std::string MakeIndexedName(const std::string& base, int32_t a, int32_t b);
// The policy object's indexed name, or the base rule while there is none.
std::string IndexedName(const std::string& base, int32_t a, int32_t b);

} // namespace hom
