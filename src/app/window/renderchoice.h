// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef RENDERCHOICE_H
#define RENDERCHOICE_H

// Which scene graph the utility's windows draw with.
//
// OpenGL, on every desktop and with or without a GPU (Mesa's software
// rasteriser draws where there is none); the person's own choice of backend
// (QT_QUICK_BACKEND or QMLSCENE_DEVICE) stands. Where no OpenGL surface with
// an alpha channel can be made (no GL driver, remote X without GLX) the
// software renderer draws instead: decided by the caller, which has to try.
//
// Every list, menu and dialog of the screens is an item inside the main
// window, so a Wayland desktop without a GPU draws with OpenGL as well:
// there is no second surface to open and close beside the window.
struct RenderFacts
{
    bool backendChosen = false;
};

enum class SceneGraph { OpenGL, AsChosen };

SceneGraph sceneGraphFor(const RenderFacts &facts);

// The facts of this process; call after the application object is made.
RenderFacts currentRenderFacts();

#endif // RENDERCHOICE_H
