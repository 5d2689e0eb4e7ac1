// What the X window system shows of a program beyond the window's caption.
#pragma once

#include <string>

class QWidget;
struct xcb_connection_t;

// The program's connection to the X server, or none off X11.
xcb_connection_t* X11Connection();

// Sets the window's icon name to the application title, so that task bars and icon boxes
// show the program's title. Does nothing off X11.
void SetX11Identity(QWidget* window, const std::string& title);

// Gives a window that belongs to another window of the program no task bar entry of its own.
// To be called before every showing: the window manager drops the mark when the window is
// hidden. Does nothing off X11.
void SetX11SkipTaskbar(QWidget* window);
