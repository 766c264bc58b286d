/*
 * Keeps callbacks under names in one shared set and calls them in turn with a journal record.
 * Register adds or updates a callback, and NotifyAll works from a copy of them.
 */
#include "hom/journal/hom_journal_notify.h"

#include <utility>
#include <vector>

namespace hom {

num::NamedSet<HOMJournalNotify::JOURNAL_NOTIFY*>& HOMJournalNotify::Get()
{
    static num::NamedSet<JOURNAL_NOTIFY*> records{true, true, false};
    return records;
}

HOMJournalNotify::JOURNAL_NOTIFY* HOMJournalNotify::Register(const std::string& name, Callback callback, void* user,
                                                             bool replace)
{
    num::NamedSet<JOURNAL_NOTIFY*>& records = Get();
    if (JOURNAL_NOTIFY* found = records.Find(name)) {
        // Without replace the caller gets the record with its earlier callback, not the one passed
        // in.
        if (replace) {
            found->callback = callback;
            found->user = user;
        }
        return found;
    }
    auto* made = new JOURNAL_NOTIFY{name, callback, user};
    // A record the set refused has no owner, so it is freed here and the caller gets null.
    if (!records.Add(name, made)) {
        delete made;
        return nullptr;
    }
    return made;
}

void HOMJournalNotify::NotifyAll(JournalInfo* record)
{
    // Taken first: a callback may register or remove records.
    std::vector<std::pair<Callback, void*>> calls;
    for (const auto& item : Get())
        if (item.value && item.value->callback)
            calls.emplace_back(item.value->callback, item.value->user);
    for (const auto& [callback, user] : calls)
        callback(record, user);
}

} // namespace hom
