#include "windowsystem.h"

#include "perapplication.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace turtle {

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

struct Atoms
{
    xcb_atom_t check = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t maximized = XCB_ATOM_NONE;
};

PerApplication<Atoms> knownAtoms;

// Asked once, in one round trip, and kept once a window manager has made them all: atoms
// live as long as the display. Until then each turtle window asks again. A later
// application object may be connected to another display, so it asks for its own.
const Atoms &atoms(xcb_connection_t *connection)
{
    Atoms &known = knownAtoms.get();
    if (known.maximized != XCB_ATOM_NONE)
        return known;
    const char *names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                           "_NET_WM_STATE_MAXIMIZED_VERT"};
    xcb_intern_atom_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] =
            xcb_intern_atom(connection, true, std::uint16_t(std::strlen(names[i])), names[i]);
    xcb_atom_t found[3];
    for (int i = 0; i < 3; ++i) {
        const ReplyPointer<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        found[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    if (found[0] != XCB_ATOM_NONE && found[1] != XCB_ATOM_NONE && found[2] != XCB_ATOM_NONE)
        known = {found[0], found[1], found[2]};
    return known;
}

xcb_get_property_cookie_t askWindow(xcb_connection_t *connection, xcb_window_t window,
                                    xcb_atom_t property)
{
    return xcb_get_property(connection, false, window, property, XCB_ATOM_WINDOW, 0, 1);
}

// The window a property holds, or none.
xcb_window_t windowProperty(xcb_connection_t *connection, xcb_get_property_cookie_t cookie)
{
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t))
        return XCB_WINDOW_NONE;
    return *static_cast<xcb_window_t *>(xcb_get_property_value(reply.get()));
}

bool listsAtom(xcb_connection_t *connection, xcb_get_property_cookie_t cookie, xcb_atom_t wanted)
{
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply)
        return false;
    const auto *atoms = static_cast<xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// A window manager of the freedesktop kind names a window of its own on the root, and that
// window names itself; a stale name left by one that has gone does not. The root's two
// properties are asked for together, so that a turtle window waits two round trips at most.
bool x11WindowManagerMaximizes(xcb_connection_t *connection)
{
    const Atoms &known = atoms(connection);
    if (known.maximized == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto checkCookie = askWindow(connection, root, known.check);
    const auto supportedCookie =
        xcb_get_property(connection, false, root, known.supported, XCB_ATOM_ATOM, 0, 4096);
    const xcb_window_t manager = windowProperty(connection, checkCookie);
    const bool listed = listsAtom(connection, supportedCookie, known.maximized);
    if (manager == XCB_WINDOW_NONE || !listed)
        return false;
    return windowProperty(connection, askWindow(connection, manager, known.check)) == manager;
}

} // namespace

bool WindowSystem::maximizes()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return true;
    return x11WindowManagerMaximizes(x11->connection());
}

bool WindowSystem::showsOnDisplay()
{
    // By the plugin's name: the offscreen plugin may hold an X connection of its own too.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

bool WindowSystem::sendRequests()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    xcb_flush(x11->connection());
    return true;
}

} // namespace turtle
