// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Entry point of every screen test suite.
#include "qmltestsetup.h"

#include <QtQuickTest>

#ifdef ORVA_QML_TEST_WIDGETS
#include <QApplication>

// The suites run in a widgets application, as the utility does, where the
// profiles' file dialog needs one to fall back to the framework's dialog.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "screens", QUICK_TEST_SOURCE_DIR, &setup);
}
#else
QUICK_TEST_MAIN_WITH_SETUP(screens, QmlTestSetup)
#endif
