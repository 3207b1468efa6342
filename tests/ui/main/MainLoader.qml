// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import Qt.Quick.LangSwitch 1.0

// Hosts the real main window as the tests' root screen, always starting
// in English: the translator is shared by the whole test process.
Item {
    width: 1280
    height: 720
    property alias main: loader.item

    LangSwitch { id: english }

    Loader {
        id: loader
        anchors.fill: parent
    }

    Component.onCompleted: {
        english.changeLang(0)
        loader.source = "qrc:/Qml/main.qml"
    }
}
