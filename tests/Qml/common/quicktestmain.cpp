// Entry point of every screen test suite.
#include "qmltestsetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(ORVA_SUITE_NAME, QmlTestSetup)
