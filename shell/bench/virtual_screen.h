// SPDX-License-Identifier: MIT
#pragma once
// A private X server (Xvfb) for the whole-process start-up benchmark, with no window
// manager, watched from one connection.
//
// Without a window manager the server maps a top-level window and exposes it within the
// same request, so the MapNotify a watcher of the root window gets marks the moment the
// window is first exposed, for any program alike. Closing is what a window manager does
// on the title bar's close button: a WM_DELETE_WINDOW message.
#include <xcb/xcb.h>

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace varno::bench {

class VirtualScreen {
public:
    // Starts Xvfb on the first free display of :70 to :79 and connects to it; nothing,
    // with the reason, when none could be started.
    static std::unique_ptr<VirtualScreen> start(std::string& error);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // ":70"
    const std::string& display() const { return display_; }
    // Readable when events wait; poll it, then call takeMappedWindow.
    int eventFd() const;
    // Reads the waiting events; the first top-level window of process pid that was
    // mapped among them, if any.
    std::optional<xcb_window_t> takeMappedWindow(pid_t pid);
    // Asks the window's program to close it, as the title bar's close button does.
    void askToClose(xcb_window_t window);

private:
    VirtualScreen(pid_t server, std::string display, xcb_connection_t* connection);
    std::optional<pid_t> windowPid(xcb_window_t window);
    xcb_atom_t atom(const char* name);

    pid_t server_;
    std::string display_;
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t wmPid_ = 0;
    xcb_atom_t wmProtocols_ = 0;
    xcb_atom_t wmDeleteWindow_ = 0;
};

} // namespace varno::bench
