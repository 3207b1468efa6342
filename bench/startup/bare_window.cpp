// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference of the start-up benchmark: a bare Qt Quick Controls
// window built as the utility builds its main view (a QApplication, a
// frameless QQuickView of 1280 x 720 with an OpenGL surface with alpha and a
// transparent background) holding one button of the controls templates and
// nothing else.
// With ORVA_FIRST_FRAME_LOG set it reports its first frame as the utility
// does (firstframe.h).

#include "firstframe.h"

#include <QApplication>
#include <QQuickView>
#include <QSurfaceFormat>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QSurfaceFormat format;
    format.setAlphaBufferSize(8);
    format.setRenderableType(QSurfaceFormat::OpenGL);

    QQuickView view;
    view.setFormat(format);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 always clears before rendering.
    view.setClearBeforeRendering(true);
#endif
    view.setColor(QColor(Qt::transparent));
    view.setFlags(Qt::Window | Qt::FramelessWindowHint);
    orva::logFirstFrame(&view);
    view.setSource(QUrl(QStringLiteral("qrc:/bare_window.qml")));
    if (view.status() == QQuickView::Error)
        return 1;
    view.show();
    return app.exec();
}
