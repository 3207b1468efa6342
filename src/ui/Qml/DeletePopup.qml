// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The question of the delete mark: "Delete this setting." with "OK" and
// "Cancel"; leaving it with the pointer closes it. Placed by the editor in
// scaled (content) coordinates.
// Keys: Tab and the left and right arrows move between the buttons, Enter
// or Space presses the one with the focus (the dialogs' buttons take these
// keys themselves), Escape answers "Cancel".
Rectangle {
    id: del_dialog
    signal accepted()
    signal dismissed()

    objectName: "del_dialog"
    width: 180
    height: 60
    color: Style.paper
    border.width: 1
    border.color: Style.blue

    // Tab goes round its two buttons only.
    readonly property bool trapsFocus: true
    // The editor's texts keep the editor's translation context.
    readonly property string message: qsTranslate("mainWidget", "Delete this setting.")

    Accessible.role: Accessible.Dialog
    Accessible.name: qsTranslate("mainWidget", "Delete")
    Accessible.description: message

    // Gives the keyboard to the popup, on its safe answer.
    function takeFocus() {
        del_cancel.forceActiveFocus(Qt.OtherFocusReason)
    }

    Keys.onPressed: function (event) {
        switch (event.key) {
        case Qt.Key_Escape:
            del_dialog.dismissed()
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            if (del_ok.activeFocus)
                del_dialog.accepted()
            else if (del_cancel.activeFocus)
                del_dialog.dismissed()
            else
                return
            break
        case Qt.Key_Left:
            del_ok.forceActiveFocus(Qt.OtherFocusReason)
            break
        case Qt.Key_Right:
            del_cancel.forceActiveFocus(Qt.OtherFocusReason)
            break
        default:
            return
        }
        event.accepted = true
    }

    MouseArea {
        id: del_area
        anchors.fill: parent
        hoverEnabled: true
        onExited: del_dialog.dismissed()

        Text {
            x: 10
            y: 6
            text: del_dialog.message
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            color: Style.blue
            Accessible.ignored: true
        }
        DialogButton {
            id: del_ok
            objectName: "del_ok"
            x: del_cancel.x - 10 - width
            y: 30
            width: 60
            height: 24
            radius: 5
            pixelSize: Style.fontSmall
            text: qsTranslate("mainWidget", "OK")
            activeFocusOnTab: true
            onClicked: del_dialog.accepted()
        }
        // Wider where "Cancel" reads longer (German "Abbrechen"), growing
        // to the left; the right edge stays.
        TextMetrics {
            id: cancel_metrics
            font.family: Style.fontFamily
            font.pixelSize: Style.fontSmall
            font.bold: true
            text: del_cancel.text
        }
        DialogButton {
            id: del_cancel
            objectName: "del_cancel"
            x: 165 - width
            y: 30
            width: Math.max(60, Math.ceil(cancel_metrics.advanceWidth) + 12)
            height: 24
            radius: 5
            pixelSize: Style.fontSmall
            text: qsTranslate("mainWidget", "Cancel")
            activeFocusOnTab: true
            onClicked: del_dialog.dismissed()
        }
    }
}
