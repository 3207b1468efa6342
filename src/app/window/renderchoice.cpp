// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "renderchoice.h"

#include <QDir>
#include <QGuiApplication>

namespace {

bool onWaylandDesktop(const RenderFacts &facts)
{
    return facts.platform.startsWith(QLatin1String("wayland"))
           || (facts.platform == QLatin1String("xcb") && facts.waylandSession);
}

} // namespace

SceneGraph sceneGraphFor(const RenderFacts &facts)
{
    if (facts.backendChosen)
        return SceneGraph::AsChosen;
    if (onWaylandDesktop(facts) && !facts.gpu)
        return SceneGraph::Software;
    return SceneGraph::OpenGL;
}

RenderFacts currentRenderFacts()
{
    RenderFacts facts;
    facts.platform = QGuiApplication::platformName();
    facts.waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    facts.backendChosen = !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
                          || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE");
    const QStringList nodes = QDir(QStringLiteral("/dev/dri"))
                                  .entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files);
    facts.gpu = !nodes.isEmpty() && qEnvironmentVariableIsEmpty("LIBGL_ALWAYS_SOFTWARE");
    return facts;
}

QString softwareReason(const RenderFacts &facts)
{
    return QStringLiteral("no GPU on this %1 desktop")
        .arg(facts.platform.startsWith(QLatin1String("wayland")) ? QStringLiteral("Wayland")
                                                                 : QStringLiteral("Xwayland"));
}
