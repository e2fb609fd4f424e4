// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <array>
#include <cstring>

namespace torvella {
namespace {

constexpr const char* kNoDisplay =
    "torvella: no display found: start it in a graphical session, or set DISPLAY (X11) or "
    "WAYLAND_DISPLAY (Wayland) to a running display server";

// Platforms that draw without a display server.
bool NeedsNoServer(const QByteArray& platform) {
    // Matched by exact name, so a setting such as "offscreen:configfile=x" must first be cut to
    // "offscreen" by PlatformNames.
    static const std::array<const char*, 6> kHeadless = {"offscreen", "minimal", "vnc",
                                                         "eglfs",     "linuxfb", "vkkhrdisplay"};
    for (const char* headless : kHeadless) {
        if (platform == headless) {
            return true;
        }
    }
    return false;
}

// "wayland;xcb" or "offscreen:configfile=..." names the platforms Qt tries, in order.
QList<QByteArray> PlatformNames(const QByteArray& setting) {
    QList<QByteArray> names;
    for (const QByteArray& entry : setting.split(';')) {
        // Keeps only the text before any ':' with spaces trimmed: "wayland; offscreen:size=1"
        // gives "wayland" and "offscreen". Empty entries such as those in ";;" are dropped.
        const QByteArray name = entry.split(':').first().trimmed();
        if (!name.isEmpty()) {
            names.append(name);
        }
    }
    return names;
}

}  // namespace

std::optional<std::string> DisplayCheck::Problem() {
    const QList<QByteArray> platforms = PlatformNames(qgetenv("QT_QPA_PLATFORM"));
    // With no platform set, X is asked first, so when both servers answer the setting stays unset
    // and Qt chooses.
    if (platforms.isEmpty()) {
        if (XServerAnswers()) {
            return std::nullopt;
        }
        if (WaylandAnswers()) {
            qputenv("QT_QPA_PLATFORM", "wayland");
            return std::nullopt;
        }
        return kNoDisplay;
    }
    // One workable entry is enough. startsWith lets names such as "wayland-egl" count as Wayland.
    for (const QByteArray& platform : platforms) {
        if (NeedsNoServer(platform) || (platform == "xcb" && XServerAnswers()) ||
            (platform.startsWith("wayland") && WaylandAnswers())) {
            return std::nullopt;
        }
    }
    return kNoDisplay;
}

bool DisplayCheck::XServerAnswers() {
    // An unset or empty DISPLAY counts as no X server, and no connection is tried.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return false;
    }
    // xcb_connect returns a connection object even when it fails, so the error is read from it,
    // and it is always disconnected.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// The compositor's socket: WAYLAND_DISPLAY (wayland-0 when unset), a path of its own or a
// name in XDG_RUNTIME_DIR.
bool DisplayCheck::WaylandAnswers() {
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty()) {
        path = "wayland-0";
    }
    if (!path.startsWith('/')) {
        const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty()) {
            return false;
        }
        path = runtimeDir + '/' + path;
    }
    sockaddr_un address{};
    // sun_path needs room for the closing NUL, which the zeroed address supplies: with Linux's
    // 108-byte sun_path, a path of 107 bytes fits and one of 108 is refused.
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        return false;
    }
    // Only a listening compositor accepts the connection. The socket is closed at once, since it
    // only probes.
    const bool answers =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(socketFd);
    return answers;
}

}  // namespace torvella
