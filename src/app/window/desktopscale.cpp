// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopscale.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QList>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The platform Qt will start with: QT_QPA_PLATFORM, else the default, X11.
bool startsOnX11()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() ? qEnvironmentVariableIsSet("DISPLAY") : platform.startsWith("xcb");
}

} // namespace

int xftDpi()
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return 0;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    int dpi = 0;
    if (!xcb_connection_has_error(connection)) {
        // X11 desktops keep their resources as text on the first screen's
        // root window, one "name:\tvalue" a line.
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            connection, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 16384);
        if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
            const QByteArray resources(static_cast<const char *>(xcb_get_property_value(reply)),
                                       xcb_get_property_value_length(reply));
            std::free(reply);
            for (const QByteArray &line : resources.split('\n')) {
                if (line.startsWith("Xft.dpi:"))
                    dpi = qMax(0, line.mid(8).trimmed().toInt());
            }
        }
    }
    xcb_disconnect(connection);
    return dpi;
}

void chooseDesktopScale()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Always on in Qt 6.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    const bool stated = !startsOnX11() || xftDpi() > 0;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(stated ? Qt::HighDpiScaleFactorRoundingPolicy::PassThrough
                                                                : Qt::HighDpiScaleFactorRoundingPolicy::Round);
}
