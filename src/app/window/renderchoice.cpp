// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "renderchoice.h"

#include <QtGlobal>

SceneGraph sceneGraphFor(const RenderFacts &facts)
{
    // OpenGL is used unless the environment names a backend, and a named backend is kept as it is.
    return facts.backendChosen ? SceneGraph::AsChosen : SceneGraph::OpenGL;
}

RenderFacts currentRenderFacts()
{
    RenderFacts facts;
    // Either variable counts only when it is set and not empty.
    facts.backendChosen = !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
                          || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE");
    return facts;
}
