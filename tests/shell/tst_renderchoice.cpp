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
    QTest::addColumn<bool>("backendChosen");
    QTest::addColumn<SceneGraph>("expected");

    // OpenGL wherever the person has not chosen (on a Wayland desktop
    // without a GPU too: nothing opens a surface of its own beside the
    // window); what the person chose stands.
    QTest::newRow("not chosen") << false << SceneGraph::OpenGL;
    QTest::newRow("chosen") << true << SceneGraph::AsChosen;
}

void TestRenderChoice::choice()
{
    QFETCH(bool, backendChosen);
    QFETCH(SceneGraph, expected);
    RenderFacts facts;
    facts.backendChosen = backendChosen;
    QCOMPARE(sceneGraphFor(facts), expected);
}

void TestRenderChoice::facts()
{
    // Either variable is the person's choice; a Wayland session or
    // LIBGL_ALWAYS_SOFTWARE is not.
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    QVERIFY(!currentRenderFacts().backendChosen);

    qputenv("QT_QUICK_BACKEND", "software");
    QVERIFY(currentRenderFacts().backendChosen);

    qunsetenv("QT_QUICK_BACKEND");
    qputenv("QMLSCENE_DEVICE", "softwarecontext");
    QVERIFY(currentRenderFacts().backendChosen);

    qunsetenv("QMLSCENE_DEVICE");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("LIBGL_ALWAYS_SOFTWARE");
    QVERIFY(!currentRenderFacts().backendChosen);
}

QTEST_MAIN(TestRenderChoice)
#include "tst_renderchoice.moc"
