// SPDX-License-Identifier: MIT
#include "shell/bench/virtual_screen.h"

#include "shell/bench/child_process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace varno::bench {

namespace {

// Runs a private Xvfb and watches its root window for the windows of the programs under test.
// start picks a display and connects, and the constructor subscribes to the root's events. The
// caller then polls eventFd, drains the events with takeMappedWindow and passes the window found
// to askToClose. All of this shares one connection, and the object owns both it and the server
// process until the destructor ends them.
constexpr int FirstDisplay = 70;
constexpr int LastDisplay = 79;

// The server is ready once it takes connections; it is ended when it never does.
xcb_connection_t* connectWhenReady(pid_t server, const std::string& display) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        // A server that has exited is reaped by this very call, so it needs no kill, and start
        // goes on to the next number.
        if (waitpid(server, nullptr, WNOHANG) == server)
            return nullptr; // the display was taken after all
        xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
        if (!xcb_connection_has_error(connection))
            return connection;
        // xcb_connect returns an object even when it fails, and that has to be released before the
        // next try.
        xcb_disconnect(connection);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return nullptr;
}

} // namespace

std::unique_ptr<VirtualScreen> VirtualScreen::start(std::string& error) {
    for (int number = FirstDisplay; number <= LastDisplay; ++number) {
        // The lock file only spares a pointless start: if a display is taken after this check,
        // Xvfb exits and connectWhenReady notices.
        if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            continue;
        const std::string display = ":" + std::to_string(number);
        // The server's own chatter is not the benchmark's output.
        const pid_t server = spawnProgram(
            {"Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"},
            {.environment = {}, .directory = {}, .silent = true, .endsWithThisProcess = true},
            error);
        // A failed spawn does not depend on the display number, so spawnProgram's reason is
        // returned without trying the others.
        if (!server)
            return nullptr;
        if (xcb_connection_t* connection = connectWhenReady(server, display))
            return std::unique_ptr<VirtualScreen>(new VirtualScreen(server, display, connection));
    }
    error = "no X display of :70 to :79 could be started";
    return nullptr;
}

VirtualScreen::VirtualScreen(pid_t server, std::string display, xcb_connection_t* connection)
    : server_(server), display_(std::move(display)), connection_(connection) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // This request is only buffered; waiting for the atom replies below sends it, so the
    // subscription is in force before start returns and a program can be spawned.
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    wmPid_ = atom("_NET_WM_PID");
    wmProtocols_ = atom("WM_PROTOCOLS");
    wmDeleteWindow_ = atom("WM_DELETE_WINDOW");
}

VirtualScreen::~VirtualScreen() {
    xcb_disconnect(connection_);
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

int VirtualScreen::eventFd() const {
    return xcb_get_file_descriptor(connection_);
}

xcb_atom_t VirtualScreen::atom(const char* name) {
    // The 0 has the server create a missing name, so the atom is valid even before a program has
    // used it.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

std::optional<pid_t> VirtualScreen::windowPid(xcb_window_t window) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection_, 0, window, wmPid_, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    std::optional<pid_t> pid;
    // A window without the property gives format 0 and one already destroyed gives no reply; both
    // yield nothing, which equals no pid.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        pid = pid_t(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

std::optional<xcb_window_t> VirtualScreen::takeMappedWindow(pid_t pid) {
    std::optional<xcb_window_t> found;
    // Reading goes on after a match, because events left in xcb's own queue would not make the
    // descriptor readable again.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit only marks an event sent by another client, so it is masked off.
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !found) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            // Menus and tooltips are not the program's window; a window of a program
            // run before is not this one's.
            if (map->event == root_ && !map->override_redirect && windowPid(map->window) == pid)
                found = map->window;
        }
        std::free(event);
    }
    return found;
}

void VirtualScreen::askToClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = wmProtocols_;
    message.data.data32[0] = wmDeleteWindow_;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // No reply is awaited here, so without the flush the request could stay in the buffer.
    xcb_flush(connection_);
}

} // namespace varno::bench
