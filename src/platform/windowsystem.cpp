/*
 * Answers whether a maximize request will be carried out by the window system itself. Without an
 * X11 connection the answer is yes at once. On X11 the root window's properties lead to the window
 * manager's own window, and the manager's list of supported features is searched for the maximized
 * state. Each question waits for the server's reply, and one that fails counts as no.
 */
#include "windowsystem.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// XCB hands each reply to the caller as malloc'ed memory, so it must go back through free(), not
// delete.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The `true` asks only for an existing atom: a name nobody has interned yet gives none instead
    // of being created.
    const auto cookie = xcb_intern_atom(connection, true, std::uint16_t(std::strlen(name)), name);
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window a property holds, or none.
xcb_window_t windowProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    const auto cookie =
        xcb_get_property(connection, false, window, property, XCB_ATOM_WINDOW, 0, 1);
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    // A missing property, or one of another type, comes back with a value of length 0 and so
    // counts as none.
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t))
        return XCB_WINDOW_NONE;
    return *static_cast<xcb_window_t *>(xcb_get_property_value(reply.get()));
}

bool listsAtom(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
               xcb_atom_t wanted)
{
    const auto cookie =
        xcb_get_property(connection, false, window, property, XCB_ATOM_ATOM, 0, 4096);
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply)
        return false;
    const auto *atoms = static_cast<xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 40 bytes are 10 atoms. A missing property gives 0, and the search
    // then finds nothing.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// A window manager of the freedesktop kind names a window of its own on the root, and that
// window names itself; a stale name left by one that has gone does not.
bool x11WindowManagerMaximizes(xcb_connection_t *connection)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t maximized = atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    if (check == XCB_ATOM_NONE || supported == XCB_ATOM_NONE || maximized == XCB_ATOM_NONE)
        return false;
    const xcb_window_t manager = windowProperty(connection, root, check);
    // Asking a window that no longer exists fails and gives none, which differs from `manager`.
    if (manager == XCB_WINDOW_NONE || windowProperty(connection, manager, check) != manager)
        return false;
    return listsAtom(connection, root, supported, maximized);
}

} // namespace

bool WindowSystem::maximizes()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // With true, Form::showEvent() leaves the window's size alone.
    if (!x11 || !x11->connection())
        return true;
    return x11WindowManagerMaximizes(x11->connection());
}
