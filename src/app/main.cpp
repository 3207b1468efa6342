// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the utility: one instance, the frameless main view, the
// native objects the screens reach by name, the stored language, the first
// screen by the size of the primary screen, and the firmware gate.

#include "appinfo.h"
#include "copyright.h"
#include "desktopscale.h"
#include "fileencrypt.h"
#include "fileio.h"
#include "firmwarecheck.h"
#include "firstframe.h"
#include "langswitch.h"
#include "profilerequests.h"
#include "qsingleapplication.h"
#include "regedit.h"
#include "renderchoice.h"
#include "screenregistry.h"
#include "windowframe.h"

#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSurfaceFormat>

namespace {

int showRefusal(const QString &text, const QString &styleSheet)
{
    QMessageBox box;
    box.setText(text);
    box.setStyleSheet(styleSheet);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return 0;
}

// The scene graph the windows draw with (see renderchoice.h). Where OpenGL
// is the choice, the transparent frameless view wants an OpenGL surface with
// alpha; where none can be had the software renderer draws the same screens
// instead of the start failing.
void chooseRenderer(const QSurfaceFormat &format)
{
    if (sceneGraphFor(currentRenderFacts()) == SceneGraph::AsChosen)
        return;
    QOpenGLContext context;
    context.setFormat(format);
    bool usable = context.create();
    if (usable) {
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        usable = surface.isValid() && context.makeCurrent(&surface);
        if (usable)
            context.doneCurrent();
    }
    if (!usable) {
        qDebug() << "no OpenGL surface with alpha; using the software renderer";
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    }
}

// When the window shows no frame this long after it was shown (it starts
// minimised, or the platform never exposes it), the firmware is asked anyway.
constexpr int FirmwareQueryFallbackMs = 1000;

} // namespace

int main(int argc, char *argv[])
{
    qSetMessagePattern(QStringLiteral("%{if-warning}W %{endif}%{if-critical}C %{endif}"
                                      "%{file}:%{line} %{function}: %{message}"));

    // Sizes are logical pixels everywhere; the desktop's scale scales the
    // whole window (artwork has @2x renderings for it).
    chooseDesktopScale();

    QSingleApplication app(argc, argv);
    // Lets the desktop match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(orva::ApplicationId));
    if (app.isRunning()) {
        // The running instance opens the file; nothing to tell here.
        if (app.handedOver())
            return 0;
        return showRefusal(QStringLiteral("The AP is running"),
                           QStringLiteral("QLabel{height: 100px; min-height: 100px;width : 200px; min-width: 200px;}"));
    }

    // Qt Quick's own format (24-bit depth, 8-bit stencil: clipping and
    // overlapping items draw with them) with an alpha channel added.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setDepthBufferSize(qMax(format.depthBufferSize(), 24));
    format.setStencilBufferSize(qMax(format.stencilBufferSize(), 8));
    format.setAlphaBufferSize(8);
    format.setRenderableType(QSurfaceFormat::OpenGL);
    chooseRenderer(format);

    QQuickView view;
    view.setFormat(format);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 always clears before rendering.
    view.setClearBeforeRendering(true);
#endif
    view.setColor(QColor(Qt::transparent));
    view.setFlags(Qt::Window | Qt::FramelessWindowHint);
    orva::logFirstFrame(&view);
    // The name assistive technology announces for the window (the title
    // bar is drawn by the screens, so nothing else shows it).
    view.setTitle(QGuiApplication::applicationDisplayName());

    regedit settings;
    fileEncrypt protection;
    fileIo io;
    comCopyright company;

    WindowFrame frame(&view);

    // The profile of this command line, and those later starts hand over.
    ProfileRequests requests;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &requests, &ProfileRequests::frameShown);
    QObject::connect(&app, &QSingleApplication::fileRequested, &requests, [&frame, &requests](const QString &path) {
        frame.bringToFront();
        requests.request(path);
    });
    requests.request(app.requestedFile());

    ScreenObjects objects;
    objects.window = &view;
    objects.frame = &frame;
    objects.settings = &settings;
    objects.encrypt = &protection;
    objects.io = &io;
    objects.company = &company;
    objects.requests = &requests;
    registerScreens(view.rootContext(), objects);

    bool numeric = false;
    int language = settings.readRegedit(QStringLiteral("language")).toInt(&numeric, 10);
    if (!numeric)
        language = 0;
    LangSwitch startLanguage;
    startLanguage.changeLang(language);

    // The screen's size in logical pixels: a 2880 x 1800 screen at a scale
    // of 2 holds 1440 x 900 of them.
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect screen = primary->geometry();
    const bool smallScreen = screen.width() < 1440 || screen.height() < 900;
    const QUrl first(smallScreen ? QStringLiteral("qrc:/Qml/foreword.qml") : QStringLiteral("qrc:/Qml/main.qml"));
    qDebug().noquote() << "screen" << screen.width() << "x" << screen.height() << "at scale"
                       << primary->devicePixelRatio() << "- loading" << first.toString();
    view.setSource(first);
    if (view.status() == QQuickView::Error) {
        for (const QQmlError &error : view.errors())
            qWarning().noquote() << error.toString();
    }
    if (const auto *root = qobject_cast<const QQuickItem *>(view.rootObject()))
        frame.setFixedSize(qRound(root->width()), qRound(root->height()));
    view.show();

    // The switch is asked for its firmware once the home page is on the
    // screen (the main window leaves the query to this point when it loads
    // before the window is shown), and firmware newer than the utility's is
    // refused when the answer comes. The small-screen notice has no
    // firmware check, so it is never refused.
    orva::afterFirstFrame(&view, &app, FirmwareQueryFallbackMs, [&view, &app] {
        QObject *root = view.rootObject();
        auto *check = root ? root->findChild<FirmwareCheck *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!check)
            return;
        QObject::connect(check, &FirmwareCheck::answered, &app, [check](bool read) {
            if (!read || !check->newer())
                return;
            QCoreApplication::exit(showRefusal(
                QStringLiteral("The fw version is newer than AP, \nPlease download the newest AP."),
                QStringLiteral("QLabel{height: 80px; min-height: 80px;width : 250px; min-width: 250px;}")));
        });
        check->start();
    });

    const int status = app.exec();
    // The screens go before the native objects they reach by name, so that
    // no binding runs against an object that is already gone.
    view.setSource(QUrl());
    return status;
}
