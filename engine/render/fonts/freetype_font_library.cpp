/*
 * Keeps one FreeType handle and one user count for the whole process; Start fills the handle
 * without counting anybody, so the library runs until a RemoveUser call brings the count from one
 * to zero.
 */
#include "engine/render/fonts/freetype_font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/util/log.h"

namespace {

struct LibraryState {
    FT_Library library = nullptr;
    int32_t users = 0;
};

LibraryState& State()
{
    static LibraryState state;
    return state;
}

} // namespace

bool FreetypeLibrary::Start()
{
    LibraryState& state = State();
    if (state.library)
        return true;
    if (FT_Init_FreeType(&state.library) != 0) {
        state.library = nullptr;
        LOG_MSG(util::MSG_ERROR, "freetype_font") << "FreeType: Init Failed";
        return false;
    }
    LOG_MSG(util::MSG_INIT, "freetype_font") << "FreeType: Init Success";
    return true;
}

FT_LibraryRec_* FreetypeLibrary::Handle()
{
    return State().library;
}

void FreetypeLibrary::AddUser()
{
    ++State().users;
}

void FreetypeLibrary::RemoveUser()
{
    LibraryState& state = State();
    // A surplus call cannot drive the count negative, and clearing the handle below lets a later
    // Start initialise again.
    if (state.users > 0 && --state.users == 0 && state.library) {
        FT_Done_FreeType(state.library);
        state.library = nullptr;
    }
}
