// Entry point of every screen test suite.
#include "qmltestsetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(screens, QmlTestSetup)
