#include "engine/dx9/dx9_links.h"

// The one shared table, built empty at the first call.
Dx9Links& Dx9Links::Get()
{
    static Dx9Links links;
    return links;
}
