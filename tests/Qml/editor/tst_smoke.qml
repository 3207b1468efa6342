import QtQuick 2.7
import QtTest 1.2

Item {
    id: root
    width: 1280
    height: 720

    EditorTestCase {
        name: "Smoke"
        function test_new() {
            openNewEditor()
            compare(editor.curmonitornum, 0)
            clickCell(2, 3)
            compare(editor.curmonitornum, 1)
            compare(cellOf(2, 3).portnum, 1)
        }
    }
}
