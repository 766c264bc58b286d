#pragma once
// The anchor text of a tutorial message: kind[data], where kind "ui" names
// a widget as panel|widget (or panel:widget) and kind "item" a room item.
// Parsing only; the message overlay looks the anchor up and places its
// bubble beside it.
#include <string>

namespace hom {

struct TutorialMessagePos {
    enum Kind { kWidget, kItem };

    Kind kind = kWidget;
    std::string panel;  // kWidget
    std::string widget; // kWidget
    std::string item;   // kItem
};

// Empty on success; else the text that the overlay's log line starts with
// ("Incorrect MessagePos data: ", "Incorrect Panel and Widget naming
// convention for MessagePos data: ", "Unrecognized MessagePos data: ").
std::string ParseTutorialMessagePos(const std::string& text, TutorialMessagePos& out);

} // namespace hom
