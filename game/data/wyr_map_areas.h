#pragma once
// The state of each travel-map area, kept in the current profile's integer
// variables at 250 + the area's position in "infos/maparea.lua": 0 closed,
// 1 open and new, 2 open and visited. Areas are named as the table names
// them, case ignored; a name the table does not hold reads as closed and
// changes nothing. Main thread only.
#include <cstdint>
#include <string>

class WyrMapAreas {
public:
    // The variable of the table's first area.
    static constexpr int32_t kFirstAreaVariable = 250;
    static constexpr int32_t kClosed = 0;
    static constexpr int32_t kOpenNew = 1;
    static constexpr int32_t kVisited = 2;

    static bool IsAreaOpen(const std::string& name);
    static bool IsAreaNew(const std::string& name);
    // Closed when `open` is false; else raised to visited or to open and
    // new, never lowered.
    static void SetAreaState(const std::string& name, bool open, bool visited);
    // Visited; unless forced, only an area that is open and new.
    static void MarkAreaVisited(const std::string& name, bool force);
};
