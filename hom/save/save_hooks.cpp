/*
 * Every caller shares one hook table, built empty on first use.
 */
#include "hom/save/save_hooks.h"

namespace hom {

SaveHooks& SaveHooks::Get()
{
    static SaveHooks hooks;
    return hooks;
}

} // namespace hom
