#pragma once
// Who hears that the story added to the journal: named records, each with a
// callback and its user data, called after every AddEntry that revealed an
// entry. The journal screen registers "NotifyUpdateJournal".
#include <string>

#include "engine/num/named_set.h"

namespace hom {

struct JournalInfo;

class HOMJournalNotify {
public:
    using Callback = void (*)(JournalInfo* record, void* user);

    struct JOURNAL_NOTIFY {
        std::string name;
        Callback callback = nullptr;
        void* user = nullptr;
    };

    // Keys ignore case; the set owns its records and lives until exit.
    static num::NamedSet<JOURNAL_NOTIFY*>& Get();
    // A name registered already keeps its record unless `replace` asks for
    // the new callback and user data. The record under the name.
    static JOURNAL_NOTIFY* Register(const std::string& name, Callback callback, void* user, bool replace);
    // Every record with a callback, in the set's order.
    static void NotifyAll(JournalInfo* record);
};

} // namespace hom
