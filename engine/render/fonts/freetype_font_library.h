#pragma once
// The process-wide FreeType library shared by every FreeType font: started
// by the first font that loads a face, shut down (closing any face still
// open) when the last font counted as a user goes.
struct FT_LibraryRec_;

class FreetypeLibrary {
public:
    // Starts the library unless it runs, logging the outcome; false when it
    // cannot start.
    static bool Start();
    // The running library, or null.
    static FT_LibraryRec_* Handle();
    static void AddUser();
    // The last user out shuts the library down.
    static void RemoveUser();
};
