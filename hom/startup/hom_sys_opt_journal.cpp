// The policy object's journal and journal screen.
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_ui.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace hom {

HOMJournal* HOMSysOpt::CreateJournal() { return new HOMJournal; }

HOMJournalUI* HOMSysOpt::CreateJournalUI() { return new HOMJournalUI; }

} // namespace hom
