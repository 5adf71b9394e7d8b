#pragma once

#include "windowsystemchoice.h"

#include <string_view>

// How the X display is reached decides whether Qt may share its window buffers with the
// server through shared memory. The server hands such a buffer over as a file descriptor,
// which only a local socket carries: a display reached through a host (ssh's forwarding, a
// relay into a container) would wait for it forever, and its windows would stay black.

namespace turtle {

// Whether an X display name, as libxcb reads it, is reached through a host over TCP rather
// than through a local socket: "localhost:10.0", "tcp/host:0" and "[::1]:0" are; ":0",
// "unix:0", "unix/:0" and a socket's path are not, nor an empty or malformed name.
bool displayNamesHost(std::string_view displayName);

// Whether Qt is to be told to leave shared memory alone: the display names a host, and the
// user has not chosen either way.
bool turnsOffSharedMemory(std::string_view displayName, bool userHasChosen);

// Applies that decision to the environment Qt reads, before the application object exists,
// for the X display Qt is to connect to, if X is among the window systems it tries.
void settleSharedMemoryForDisplay(const WindowSystemChoice &choice);

} // namespace turtle
