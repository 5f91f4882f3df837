// Larderwick's private header: every function and global shared between its files, grouped
// by the file that owns it.
#pragma once

#include <string>

// main.cpp
void PluginMain();
extern int highlightedLine; // the open menu's highlighted line; 0 whenever no menu is open

// settings.cpp
extern int MenuButton; // virtual-key code of the menu key
extern int ScreenType; // caption layout: 2 short, anything else long
