#pragma once
// Turns action set names and one-row action texts (KEY[$item|a|b|c]) into
// new action objects. Each action kind registers its key with a creation
// callback; a key nobody registered is a logged error for its row.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/tables/action_row_source.h"

namespace hom {

class HOMAction;
class HOMItem;
class HOMRoom;
struct ActionInfo;

class HOMActionFactory {
public:
    using CreateActionCB = HOMAction* (*)(HOMItem* item, ActionInfo* row, HOMRoom* room);
    // The room's item of that name, looked for in its linked rooms too.
    using ItemFinder = HOMItem* (*)(HOMRoom* room, const std::string& name);

    struct Entry {
        std::string key;
        CreateActionCB callback;
    };

    static HOMActionFactory& Get();

    // With replace set an existing entry goes first; otherwise an existing
    // entry with a callback is returned unchanged.
    Entry* RegisterAction(const std::string& key, CreateActionCB callback, bool replace);
    const Entry* Find(const std::string& key) const { return entries_.Find(key); }

    // New actions for the set (or the action text), in row order; the caller
    // owns them. Nothing is started.
    std::vector<HOMAction*> CreateActionSet(const std::string& setName, HOMRoom* room, HOMItem* item);
    // Appends copies of the set's rows (or the one row of the action text)
    // and returns how many; the caller owns them.
    int32_t CopyActionRows(const std::string& setName, std::vector<ActionInfo*>& out) const;
    // A new row from KEY[$item|a|b|c]; the caller owns it.
    static ActionInfo* ParseActionText(const std::string& text);

    // Null uninstalls; the installer keeps ownership.
    void SetRowSource(const ActionRowSource* source) { rows_ = source; }
    void SetItemFinder(ItemFinder finder) { findItem_ = finder; }

private:
    HOMActionFactory() = default;

    const std::vector<ActionInfo*>* FindSet(const std::string& name) const;
    HOMAction* CreateAction(const ActionInfo& row, ActionInfo* ownRow, const std::string& setName,
                            HOMRoom* room, HOMItem* item);

    num::NamedSet<Entry*> entries_{true, true, false};
    const ActionRowSource* rows_ = nullptr;
    ItemFinder findItem_ = nullptr;
};

} // namespace hom
