// The names of the main window's controls, so that GUI-free code and its tests reach the same
// controls the window has (a test of the window checks the list against its widgets).
#pragma once

#include <span>
#include <string_view>

namespace kalmen {

std::span<const std::string_view> MainWindowControlNames();

}  // namespace kalmen
