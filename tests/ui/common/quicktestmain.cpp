// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Entry point of every screen test suite: QUICK_TEST_MAIN_WITH_SETUP's
// runner, on a QApplication as in the utility. The screens draw the zoom
// slider and the grid's scroll bars with the desktop's widget style, and the
// file dialogs are the desktop's; the runner would otherwise make a plain
// QGuiApplication, which has neither.
#include "qmltestsetup.h"

#include <QApplication>
#include <QtQuickTest>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "screens", QUICK_TEST_SOURCE_DIR, &setup);
}
