// The native window: one top-level window whose embedded web view shows an
// address, and the toolkit's GUI loop. Files that the page downloads (the exported
// note) are saved in the user's download folder under a free name
// (host/window_downloads.h). GTK 3 with WebKit2GTK 4.1 on Linux
// (host/window_gtk.cpp), Cocoa with WKWebView on macOS (host/window_cocoa.mm).
//
// Threading: run_window() must be called on the main thread, and only there; the
// toolkit runs its GUI loop on that thread. window_toolkit() may be called anywhere.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace quillmere {

struct WindowSpec {
    std::string title;
    std::string address;
    int width = 0;
    int height = 0;
    int min_width = 0;
    int min_height = 0;
    // True while the model downloads: closing the window then asks first, as it does
    // for work that has not been exported. Called on the main thread; empty: never.
    std::function<bool()> downloading = nullptr;
};

// The toolkit cannot open a display or create the window.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names the toolkit in use, for the "launching native window via {toolkit}" entry.
std::string window_toolkit();

// Opens the window and runs the GUI loop until the user closes the window, then
// returns. Throws WindowError when the toolkit cannot start (no display, no window
// server session).
//
// In the window, leaving the page never happens unasked: its context menu offers no
// navigation, and when the page asks before it is left, the window asks its own
// question, "Keep working" the default. When the web view's content process ends
// unexpectedly, the page is loaded again and the user is told that what was typed
// is gone.
void run_window(const WindowSpec& wanted);

}  // namespace quillmere
