// The policy object's journal.
#include "hom/journal/hom_journal.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace hom {

HOMJournal* HOMSysOpt::CreateJournal() { return new HOMJournal; }

} // namespace hom
