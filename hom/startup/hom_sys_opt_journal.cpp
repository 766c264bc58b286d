// The policy object's journal and journal screen.
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_ui.h"
#include "hom/sys_opt/factory_policy.h"

namespace hom {

HOMJournal* HOMFactoryPolicy::CreateJournal() { return new HOMJournal; }

HOMJournalUI* HOMFactoryPolicy::CreateJournalUI() { return new HOMJournalUI; }

} // namespace hom
