/*
 * Turns a name into actions: the name is looked up as a row set first and, failing that, parsed as
 * action text, so callers may pass either. Each row's Action key selects a registered callback
 * that builds the object, and the factory then fills in delay, name, hash and type. Kinds must
 * therefore be registered before a set that uses them is created. With no row source installed,
 * every name is read as action text.
 */
#include "hom/actions/core/hom_action_factory.h"

#include <memory>

#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/actions/core/action_debug.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action.h"

namespace hom {

namespace {

// Rows that name no kind on purpose.
bool IsNoAction(const std::string& key) { return util::EqualsNoCase(key, "none") || util::EqualsNoCase(key, "nil"); }

} // namespace

HOMActionFactory& HOMActionFactory::Get()
{
    static HOMActionFactory factory;
    return factory;
}

HOMActionFactory::Entry* HOMActionFactory::RegisterAction(const std::string& key, CreateActionCB callback,
                                                          bool replace)
{
    if (replace)
        entries_.Remove(key, true);
    if (Entry* entry = entries_.Find(key)) {
        if (entry->callback)
            return entry;
        // An entry registered without a callback is filled in here, so the pointer handed out
        // earlier stays good.
        entry->callback = callback;
        return entry;
    }
    auto* entry = new Entry{key, callback};
    entries_.Add(key, entry);
    return entry;
}

ActionInfo* HOMActionFactory::ParseActionText(const std::string& text)
{
    auto* row = new ActionInfo;
    const size_t open = text.find('[');
    const size_t close = text.rfind(']');
    // Without a key followed by a bracket pair, the whole text is the key. Because the last ']'
    // closes the list, A[b[1]|c] gives key A with b[1] and c.
    if (open == std::string::npos || open == 0 || close == std::string::npos || open > close) {
        row->Action = text;
        return row;
    }
    row->Action = text.substr(0, open);
    util::Tokenizer split;
    split.text = text.substr(open + 1, close - open - 1);
    split.delimiters = '|';
    // Empty pieces hold their place: KEY[$door||5] gives ItemID door, an empty Var1 and 5 in Var2.
    split.keepEmpty = true;
    std::vector<std::string> tokens = split.Run();
    // A lone '$' is too short to name an item and stays an ordinary parameter.
    if (!tokens.empty() && tokens[0].size() > 1 && tokens[0][0] == '$') {
        row->ItemID = tokens[0].substr(1);
        tokens.erase(tokens.begin());
    }
    std::string* vars[] = {&row->Var1, &row->Var2, &row->Var3};
    for (size_t i = 0; i < tokens.size() && i < 3; ++i)
        *vars[i] = tokens[i];
    return row;
}

const std::vector<ActionInfo*>* HOMActionFactory::FindSet(const std::string& name) const
{
    return rows_ ? rows_->FindSet(name) : nullptr;
}

std::vector<HOMAction*> HOMActionFactory::CreateActionSet(const std::string& setName, HOMRoom* room, HOMItem* item)
{
    const std::vector<ActionInfo*>* set = FindSet(setName);
    if (IsActionDebugging())
        LOG_MSG(util::MSG_COMMENT, "action") << " *** ACTION: " << setName << " [INIT]";
    // A name that is no set is one row of action text; the action made from
    // it owns that row.
    std::unique_ptr<ActionInfo> textRow;
    std::vector<ActionInfo*> textSet;
    if (!set) {
        textRow.reset(ParseActionText(setName));
        textSet.push_back(textRow.get());
        set = &textSet;
    }
    std::vector<HOMAction*> actions;
    for (ActionInfo* row : *set) {
        const Entry* entry = entries_.Find(row->Action);
        if (!entry || !entry->callback) {
            if (!IsNoAction(row->Action))
                LOG_MSG(util::MSG_BADDATA, "action") << "Unrecognized action type '" << row->Action << "' !!";
            continue;
        }
        HOMItem* target = item;
        // The row's own item replaces the one passed in. When it cannot be found the callback
        // still runs, with a null item, so a kind must cope with that.
        if (!row->ItemID.empty()) {
            target = room && findItem_ ? findItem_(room, row->ItemID) : nullptr;
            if (!target)
                LOG_MSG(util::MSG_BADDATA, "action") << row->Name << " could not find ItemID " << row->ItemID;
        }
        HOMAction* action = entry->callback(target, row, room);
        if (!action)
            continue;
        // Rows of a table set stay with their source; only the parsed row passes to its action,
        // whose destructor deletes it.
        if (row == textRow.get())
            action->ownsRow = true;
        action->SetDelay(row->Delay);
        action->name = setName;
        action->nameHash = num::HashString(setName, true);
        action->type = entry->key;
        actions.push_back(action);
    }
    // The text set has a single row, so any action made from it now owns that row. If none was
    // made, the unique_ptr frees it.
    if (!actions.empty())
        (void)textRow.release();
    return actions;
}

int32_t HOMActionFactory::CopyActionRows(const std::string& setName, std::vector<ActionInfo*>& out) const
{
    const std::vector<ActionInfo*>* set = FindSet(setName);
    if (!set) {
        out.push_back(ParseActionText(setName));
        return 1;
    }
    // Copies let the caller change or delete rows without touching the table's.
    for (const ActionInfo* row : *set)
        out.push_back(new ActionInfo(*row));
    return static_cast<int32_t>(set->size());
}

} // namespace hom
