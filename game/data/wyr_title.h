#pragma once
// The game's title: its window's, its single-instance claim's and its
// message boxes'.
inline constexpr const char* kWyrTitle = "Emberlorn 3: Veils of Amber Collector's Edition";
