// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2

Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        id: testCase
        name: "SmallScreenNotice"
        width: 1280
        height: 720
        when: windowShown

        Component {
            id: forewordComponent
            Loader { source: "qrc:/Qml/foreword.qml" }
        }

        function test_ok_grows_and_centres() {
            testSupport.clearSettings()
            mainwindow.reset()
            var notice = createTemporaryObject(forewordComponent, root).item
            compare(notice.width, 380)
            compare(notice.height, 150)
            var message = findChild(notice, "message")
            compare(message.text, "We recommend video resolution should not be less than 1440 x 900.")

            mouseClick(findChild(notice, "okButton"))
            compare(notice.width, 1280)
            compare(notice.height, 720)
            verify(!message.visible)
            var main = null
            for (var i = 0; i < notice.children.length; ++i)
                if (notice.children[i].item && notice.children[i].item.ap_version !== undefined)
                    main = notice.children[i].item
            verify(main !== null, "the main window is loaded inside")
            compare(main.ap_version, 1061)
            compare(testSupport.setting("language"), "0")
            // The window takes the main window's fixed size, then centres.
            compare(Qt.size(mainwindow.width, mainwindow.height), Qt.size(1280, 720))
            compare(mainwindow.x, (Screen.width - 1280) / 2)
            compare(mainwindow.y, (Screen.height - 720) / 2)
            if (Screen.width === 1366)
                compare(Qt.point(mainwindow.x, mainwindow.y), Qt.point(43, 24))
        }
    }
}
