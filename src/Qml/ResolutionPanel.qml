// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "."

// The resolution list and the orientation buttons of the editor's side
// panel. The two orientation buttons are a pair of radio buttons: one stop
// of the Tab chain (the lit one), where the arrow keys choose the other
// one; Enter or Space chooses the button with the keyboard.
Item {
    id: panel
    property alias model: resolution_box.model
    // "h" or "v": the lit orientation button.
    property string orientation: "h"
    readonly property alias resolutionBox: resolution_box
    // The user chose an entry of the list (not the editor setting it).
    signal entryActivated(int entry)
    signal orientationChosen(string arrange)

    // The arrow keys on one orientation button: the other one is chosen
    // and takes the keyboard.
    function chooseOther(button) {
        var other = button === horizontal_button ? vertical_button : horizontal_button
        other.chosen()
        other.forceActiveFocus(Qt.TabFocusReason)
    }

    width: 239
    height: 150

    // "Horizontal" and "Vertical": lit while the orientation is theirs.
    component OrientationButton: Image {
        id: button
        property string picture
        property bool lit
        signal chosen()
        y: 95
        width: 55
        height: 55
        source: "../Images/" + picture + (lit ? "-h.png" : "-n.png")
        activeFocusOnTab: lit
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: lit
        Accessible.focusable: true
        Accessible.onPressAction: button.chosen()
        Accessible.onToggleAction: button.chosen()
        Keys.onPressed: {
            switch (event.key) {
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space:
                button.chosen()
                break
            case Qt.Key_Left:
            case Qt.Key_Right:
            case Qt.Key_Up:
            case Qt.Key_Down:
                panel.chooseOther(button)
                break
            default:
                return
            }
            event.accepted = true
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onPressed: button.chosen()
        }
        FocusMark {}
    }

    Text {
        id: resolution_heading
        x: 20
        Accessible.ignored: true
        text: qsTranslate("mainWidget", "Resolution")
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        font.bold: true
        color: Style.white
    }

    ComboBox {
        id: resolution_box
        objectName: "resolution_box"
        x: 25
        y: 25
        width: 190
        height: 28
        textRole: "resolution"
        // Named by its heading; the entry shown is its description.
        Accessible.name: resolution_heading.text
        Accessible.description: currentText
        Accessible.onPressAction: __popup.toggleShow()
        // Only the user's choice of an entry changes monitors; the
        // editor setting the entry to show a monitor changes nothing.
        onActivated: panel.entryActivated(index)
        style: ComboBoxStyle {
            background: Rectangle {
                color: Style.white
                border.width: 1
                border.color: Style.blue
                DropDownArrow {}
            }
            label: Text {
                text: control.currentText
                verticalAlignment: Text.AlignVCenter
                font.family: Style.fontFamily
                font.pixelSize: Style.fontSmall
                color: Style.blue
            }
            __dropDownStyle: MenuStyle {
                __maxPopupHeight: 200
                __menuItemType: "comboboxitem"
                font.family: Style.fontFamily
                font.pixelSize: Style.fontSmall
                __labelColor: Style.blue
                __selectedLabelColor: Style.white
                __selectedBackgroundColor: Style.blue
            }
        }
        FocusMark {}
    }

    Text {
        x: 20
        y: 68
        Accessible.ignored: true
        text: qsTranslate("mainWidget", "Screen Orientation")
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        font.bold: true
        color: Style.white
    }

    OrientationButton {
        id: horizontal_button
        objectName: "horizontal_button"
        x: 45
        picture: "btn-horizontal"
        Accessible.name: qsTranslate("mainWidget", "Landscape")
        lit: panel.orientation === "h"
        onChosen: panel.orientationChosen("h")
    }

    OrientationButton {
        id: vertical_button
        objectName: "vertical_button"
        x: 139
        picture: "btn-vertical"
        Accessible.name: qsTranslate("mainWidget", "Portrait")
        lit: panel.orientation === "v"
        onChosen: panel.orientationChosen("v")
    }
}
