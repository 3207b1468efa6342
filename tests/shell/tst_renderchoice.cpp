// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scene graph chosen for the machine and desktop the utility starts on.

#include "renderchoice.h"

#include <QtTest>

Q_DECLARE_METATYPE(SceneGraph)

class TestRenderChoice : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void facts();
};

void TestRenderChoice::choice_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<bool>("backendChosen");
    QTest::addColumn<bool>("gpu");
    QTest::addColumn<SceneGraph>("expected");

    // Wayland without a GPU: Mesa's software rasteriser would draw; the
    // software renderer does instead, on Qt's Wayland platform and on X11
    // through the desktop's Xwayland.
    QTest::newRow("wayland, no GPU") << "wayland" << true << false << false << SceneGraph::Software;
    QTest::newRow("wayland-egl, no GPU") << "wayland-egl" << true << false << false << SceneGraph::Software;
    QTest::newRow("Xwayland, no GPU") << "xcb" << true << false << false << SceneGraph::Software;
    // A GPU draws with OpenGL wherever it is.
    QTest::newRow("wayland, GPU") << "wayland" << true << false << true << SceneGraph::OpenGL;
    QTest::newRow("Xwayland, GPU") << "xcb" << true << false << true << SceneGraph::OpenGL;
    // X11 of its own (a desktop, Xvfb) keeps OpenGL, software or not.
    QTest::newRow("X11, no GPU") << "xcb" << false << false << false << SceneGraph::OpenGL;
    QTest::newRow("X11, GPU") << "xcb" << false << false << true << SceneGraph::OpenGL;
    QTest::newRow("offscreen") << "offscreen" << false << false << false << SceneGraph::OpenGL;
    // What the person chose stands.
    QTest::newRow("wayland, no GPU, chosen") << "wayland" << true << true << false << SceneGraph::AsChosen;
    QTest::newRow("X11, chosen") << "xcb" << false << true << true << SceneGraph::AsChosen;
}

void TestRenderChoice::choice()
{
    QFETCH(QString, platform);
    QFETCH(bool, waylandSession);
    QFETCH(bool, backendChosen);
    QFETCH(bool, gpu);
    QFETCH(SceneGraph, expected);
    RenderFacts facts;
    facts.platform = platform;
    facts.waylandSession = waylandSession;
    facts.backendChosen = backendChosen;
    facts.gpu = gpu;
    QCOMPARE(sceneGraphFor(facts), expected);
}

void TestRenderChoice::facts()
{
    // Read from the environment and the machine; the render node's presence
    // is the machine's own, so only its override is checked.
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    RenderFacts facts = currentRenderFacts();
    QCOMPARE(facts.platform, QGuiApplication::platformName());
    QVERIFY(facts.waylandSession);
    QVERIFY(facts.backendChosen);
    QVERIFY(!facts.gpu);

    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("QT_QUICK_BACKEND");
    qputenv("QMLSCENE_DEVICE", "softwarecontext");
    facts = currentRenderFacts();
    QVERIFY(!facts.waylandSession);
    QVERIFY(facts.backendChosen);

    qunsetenv("QMLSCENE_DEVICE");
    qunsetenv("LIBGL_ALWAYS_SOFTWARE");
    facts = currentRenderFacts();
    QVERIFY(!facts.backendChosen);
    QCOMPARE(facts.gpu, !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty());
}

QTEST_MAIN(TestRenderChoice)
#include "tst_renderchoice.moc"
