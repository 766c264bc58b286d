/*
 * Keeps one save level for the whole program; setting 9 stores 5, setting -3 stores 0.
 */
#include "hom/sys_opt/save_level.h"

#include <algorithm>

namespace hom {

namespace {
int32_t g_saveLevel = kDefaultSaveLevel;
} // namespace

int32_t GetSaveLevel() { return g_saveLevel; }

void SetSaveLevel(int32_t level) { g_saveLevel = std::clamp(level, 0, kParanoidSaveLevel); }

} // namespace hom
