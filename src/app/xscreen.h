#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct xcb_connection_t;

// What the X server says about the screen, asked directly, before Qt starts or beside it.
namespace xscreen {

// A rectangle in the X server's pixels.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

struct WorkArea {
    // The primary monitor (RandR) less the panels the window manager keeps free (_NET_WORKAREA).
    Area area;
    // The value of the desktop's Xft.dpi resource (its last line in RESOURCE_MANAGER), without the
    // blanks around it, as it stands; nothing when there is none.
    std::optional<std::string> xftDpi;
};

// The primary monitor's work area on a display (null: the DISPLAY variable); nothing when no X
// server answers there or the display names a screen the server does not have.
std::optional<WorkArea> primaryWorkArea(const char* display);

// Whether a window manager runs on the connection's first screen (_NET_SUPPORTING_WM_CHECK names
// a window that names itself); without one nothing acts on a window's maximised state.
bool windowManagerRuns(xcb_connection_t* connection);

// Gives a window the primary monitor's work area, in the server's own pixels (no rounding through
// Qt's logical pixels); without a window manager it takes effect at once.
void fillWorkArea(xcb_connection_t* connection, std::uint32_t window);

} // namespace xscreen
