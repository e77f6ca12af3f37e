/*
 * Asks the X server through XCB where a window may go on the primary monitor, and can place one
 * there. primaryWorkArea() opens a connection of its own and closes it on each way out;
 * fillWorkArea() and windowManagerRuns() borrow the caller's and look at its first screen. Both
 * area functions go through workArea(), which cuts the monitor down to the current desktop's free
 * rectangle. An answer that does not come falls back to a wider area or to "not set" instead of an
 * error.
 */
#include "app/xscreen.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace xscreen {

namespace {

// XCB hands out replies from malloc, so they are released with free(), not delete.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T* r)
{
    return Reply<T>(r, &std::free);
}

// The `true` asks for existing atoms only: a name no client has used gives XCB_ATOM_NONE and is
// not created on the server. A failed request gives the same.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto r = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, true, std::strlen(name), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window property's value as 32-bit numbers, or as bytes; empty when it is not set.
Reply<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t window, const char* name, xcb_atom_t type)
{
    const xcb_atom_t a = atom(c, name);
    if (a == XCB_ATOM_NONE)
        return reply<xcb_get_property_reply_t>(nullptr);
    // The length counts 32-bit units, so at most 65536 * 4 = 262144 bytes arrive; the rest of a
    // longer value is left out. The `false` keeps the property on the window.
    return reply(xcb_get_property_reply(c, xcb_get_property(c, false, window, a, type, 0, 1 << 16), nullptr));
}

std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, const char* name, xcb_atom_t type)
{
    const auto r = property(c, window, name, type);
    // A property that is not set comes back as a reply with format 0, not as a null one, so the
    // format has to be checked too.
    if (!r || r->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    // The length is in bytes: 16 bytes make 4 numbers.
    return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(r.get()) / 4);
}

// The part two rectangles share, or `a` unchanged when they share nothing. A monitor {1920, 0,
// 1920, 1080} and a work area {0, 30, 3840, 1050} over two monitors give {1920, 30, 1920, 1050}.
Area intersected(Area a, Area b)
{
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top)
        return a;
    return { left, top, right - left, bottom - top };
}

// The primary monitor, else the first one, else the whole screen.
Area primaryMonitor(xcb_connection_t* c, const xcb_screen_t* screen)
{
    const Area whole { 0, 0, screen->width_in_pixels, screen->height_in_pixels };
    // This data belongs to the connection and must not be freed, so it is not wrapped in a Reply.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present)
        return whole;
    // The monitor requests came with RandR 1.5; a server that answers 1.4 gets the whole screen.
    const auto version = reply(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    if (!version || (version->major_version == 1 && version->minor_version < 5))
        return whole;
    const auto monitors
        = reply(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, screen->root, true), nullptr));
    if (!monitors)
        return whole;
    std::optional<Area> first;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
        const Area area { it.data->x, it.data->y, it.data->width, it.data->height };
        if (it.data->primary)
            return area;
        if (!first)
            first = area;
    }
    return first.value_or(whole);
}

// Xft.dpi from the resources the desktop publishes on the root window (RESOURCE_MANAGER); like Qt,
// the last line of it counts.
std::optional<std::string> xftDpi(xcb_connection_t* c, xcb_window_t root)
{
    const auto r = property(c, root, "RESOURCE_MANAGER", XCB_ATOM_STRING);
    if (!r || r->format != 8)
        return std::nullopt;
    const std::string_view resources(
        static_cast<const char*>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
    constexpr std::string_view key = "Xft.dpi:";
    constexpr std::string_view blanks = " \t";
    std::optional<std::string> value;
    for (std::size_t line = 0; line < resources.size();) {
        const std::size_t end = std::min(resources.find('\n', line), resources.size());
        if (resources.substr(line, key.size()) == key) {
            // The key holds no line break, so a match ends at or before `end` and the length
            // cannot go below zero.
            std::string_view text = resources.substr(line + key.size(), end - line - key.size());
            text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
            // With nothing but blanks the text is already empty here; npos + 1 wraps to 0 and
            // nothing more is removed. The value is then an empty string, not nullopt.
            text.remove_suffix(text.size() - std::min(text.find_last_not_of(blanks) + 1, text.size()));
            value = std::string(text);
        }
        line = end + 1;
    }
    return value;
}

const xcb_screen_t* firstScreen(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

WorkArea workArea(xcb_connection_t* c, const xcb_screen_t* screen)
{
    WorkArea result;
    result.area = primaryMonitor(c, screen);
    // _NET_WORKAREA holds one rectangle per desktop; the current desktop's counts.
    const std::vector<std::uint32_t> areas = cardinals(c, screen->root, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    const std::vector<std::uint32_t> current = cardinals(c, screen->root, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL);
    const std::size_t desktop = current.empty() ? 0 : current[0];
    // Desktop 1 needs 8 numbers and starts at index 4. A shorter list leaves the monitor's area as
    // it is.
    if (areas.size() >= 4 * (desktop + 1)) {
        const std::uint32_t* a = &areas[4 * desktop];
        result.area = intersected(result.area, { int(a[0]), int(a[1]), int(a[2]), int(a[3]) });
    }
    result.xftDpi = xftDpi(c, screen->root);
    return result;
}

} // namespace

std::optional<WorkArea> primaryWorkArea(const char* display)
{
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(display, &screenNumber);
    // xcb_connect() returns an object even when it fails, and that one has to be disconnected as
    // well.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return std::nullopt;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // At the start `rem` is the number of screens, so this also keeps the loop below from stepping
    // past the last one.
    if (screenNumber < 0 || screenNumber >= screens.rem) {
        xcb_disconnect(c);
        return std::nullopt;
    }
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const WorkArea result = workArea(c, screens.data);
    xcb_disconnect(c);
    return result;
}

void fillWorkArea(xcb_connection_t* c, std::uint32_t window)
{
    const Area a = workArea(c, firstScreen(c)).area;
    // The values must stand in the order of the mask's bits: x, y, width, height.
    const std::uint32_t values[]
        = { std::uint32_t(a.x), std::uint32_t(a.y), std::uint32_t(a.width), std::uint32_t(a.height) };
    xcb_configure_window(c, window,
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    // Without the flush the request could stay in XCB's output buffer.
    xcb_flush(c);
}

bool windowManagerRuns(xcb_connection_t* c)
{
    const xcb_window_t root = firstScreen(c)->root;
    const std::vector<std::uint32_t> check = cardinals(c, root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (check.empty())
        return false;
    // A window manager that ended leaves the property behind, naming a window that is gone.
    const std::vector<std::uint32_t> own = cardinals(c, check[0], "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    return !own.empty() && own[0] == check[0];
}

} // namespace xscreen
