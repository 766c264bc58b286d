/*
 * Holds the one shared set of hooks, created on first use.
 */
#include "hom/checkpoint/progress_hooks.h"

namespace hom {

ProgressHooks& ProgressHooks::Get()
{
    static ProgressHooks hooks;
    return hooks;
}

} // namespace hom
