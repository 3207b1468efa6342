import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "."
import "focuschain.js" as FocusChain

// The mouse position dialog: one of five places on the screen. The choice
// is pending until "OK".
Item {
    id: position_dialog
    anchors.fill: parent

    // The value "OK" stores: the stored value until a button is clicked.
    property int pending: main.mouse_position

    readonly property var pictures: [
        "../Images/img-lowerright.png",
        "../Images/img-upperleft.png",
        "../Images/img-upperright.png",
        "../Images/img-lowerleft.png",
        "../Images/img-lowerright.png",
        "../Images/img-middle.png"
    ]

    // The value whose button and picture are shown: anything outside 1-5
    // (templates carry 0) shows "Lower right".
    readonly property int shown: pending >= 1 && pending <= 5 ? pending : 4

    function close() {
        if (dialog_Qml.item === position_dialog) {
            dialog_Qml.visible = false
            dialog_Qml.source = ""
        }
    }

    function choose(value) {
        pending = value
    }

    function apply() {
        if (pending !== main.mouse_position)
            main.is_saved = 0
        main.mouse_position = pending
        close()
    }

    Component.onCompleted: {
        pending = main.mouse_position
        var buttons = [null, upper_left, upper_right, lower_left, lower_right, middle]
        buttons[shown].checked = true
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }
    Mask {}

    ExclusiveGroup { id: position_group }

    Component {
        id: radio_style
        RadioButtonStyle {
            label: Text {
                text: control.text
                font.family: Style.fontFamily
                font.pixelSize: Style.fontNormal
                color: Style.blue
            }
        }
    }

    DialogFrame {
        id: panel
        objectName: "position_panel"
        width: 402
        height: 240
        closeName: "position_close"
        closeReach: 4
        accessibleName: position_label.text
        onCloseClicked: position_dialog.close()

        Text {
            id: position_label
            x: 25
            y: 12
            text: qsTr("Mouse position")
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            font.bold: true
            color: Style.blue
        }

        Image {
            id: picture
            objectName: "position_picture"
            width: 155
            height: 90
            anchors.centerIn: parent
            source: position_dialog.pictures[position_dialog.shown]
        }

        RadioButton {
            id: upper_left
            Keys.onTabPressed: FocusChain.step(upper_left, true)
            Keys.onBacktabPressed: FocusChain.step(upper_left, false)
            FocusMark {}
            objectName: "position_1"
            text: qsTr("Upper left")
            exclusiveGroup: position_group
            anchors.right: picture.left
            anchors.rightMargin: 10
            y: picture.y
            style: radio_style
            onClicked: position_dialog.choose(1)
        }
        RadioButton {
            id: upper_right
            Keys.onTabPressed: FocusChain.step(upper_right, true)
            Keys.onBacktabPressed: FocusChain.step(upper_right, false)
            FocusMark {}
            objectName: "position_2"
            text: qsTr("Upper right")
            exclusiveGroup: position_group
            anchors.left: picture.right
            anchors.leftMargin: 10
            y: picture.y
            style: radio_style
            onClicked: position_dialog.choose(2)
        }
        RadioButton {
            id: lower_left
            Keys.onTabPressed: FocusChain.step(lower_left, true)
            Keys.onBacktabPressed: FocusChain.step(lower_left, false)
            FocusMark {}
            objectName: "position_3"
            text: qsTr("Lower left")
            exclusiveGroup: position_group
            anchors.right: picture.left
            anchors.rightMargin: 10
            y: picture.y + picture.height - height
            style: radio_style
            onClicked: position_dialog.choose(3)
        }
        RadioButton {
            id: lower_right
            Keys.onTabPressed: FocusChain.step(lower_right, true)
            Keys.onBacktabPressed: FocusChain.step(lower_right, false)
            FocusMark {}
            objectName: "position_4"
            text: qsTr("Lower right")
            exclusiveGroup: position_group
            anchors.left: picture.right
            anchors.leftMargin: 10
            y: picture.y + picture.height - height
            style: radio_style
            onClicked: position_dialog.choose(4)
        }
        RadioButton {
            id: middle
            Keys.onTabPressed: FocusChain.step(middle, true)
            Keys.onBacktabPressed: FocusChain.step(middle, false)
            FocusMark {}
            objectName: "position_5"
            text: qsTr("Middle")
            exclusiveGroup: position_group
            anchors.horizontalCenter: picture.horizontalCenter
            // On the picture's screen.
            y: 115
            style: radio_style
            onClicked: position_dialog.choose(5)
        }

        DialogButton {
            objectName: "position_ok"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            text: qsTr("OK")
            onClicked: position_dialog.apply()
        }
    }
}
