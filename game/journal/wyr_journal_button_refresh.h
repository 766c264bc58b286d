#pragma once
// The play screen's journal button shows whether the journal holds news. A
// request to look again (the journal closed, the story wrote in it) waits
// until the bottom bar the button stands on is still and no cinematic bars
// show, then the display refreshes the button once. The play state ticks
// the request every frame. Main thread only.
class WyrJournalButtonRefresh {
public:
    static void Request();
    // Refreshes the button when a request waits and the bar is still.
    static void Tick();
    static bool IsPending();
};
