// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef RENDERCHOICE_H
#define RENDERCHOICE_H

#include <QString>

// Which scene graph the utility's windows draw with.
//
// OpenGL by default; the person's own choice of backend (QT_QUICK_BACKEND
// or QMLSCENE_DEVICE) stands. Otherwise Qt Quick's software renderer when
//  - on a Wayland desktop (Qt's Wayland platform, or X11 through the
//    desktop's Xwayland) with no GPU to draw with: no render node under
//    /dev/dri, or LIBGL_ALWAYS_SOFTWARE set. There OpenGL is Mesa's software
//    rasteriser, which draws nothing the software renderer does not; on
//    Wayland surfaces it has crashed the render thread while a drop-down
//    list opened or closed, and through Xwayland a drop-down now and then
//    did not open;
//  - no OpenGL surface with an alpha channel can be made (no GL driver,
//    remote X without GLX): decided by the caller, which has to try.
struct RenderFacts
{
    QString platform;           // QGuiApplication::platformName()
    bool waylandSession = false; // WAYLAND_DISPLAY is set
    bool backendChosen = false;
    bool gpu = false;
};

enum class SceneGraph { OpenGL, Software, AsChosen };

SceneGraph sceneGraphFor(const RenderFacts &facts);

// The facts of this process and machine; call after the application object
// is made.
RenderFacts currentRenderFacts();

// Why sceneGraphFor() gave Software, for the log.
QString softwareReason(const RenderFacts &facts);

#endif // RENDERCHOICE_H
