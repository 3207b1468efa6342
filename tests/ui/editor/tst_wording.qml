// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2
import Qt.Quick.LangSwitch 1.0

// Wording of the editor's buttons across the ten built catalogues: labels
// that stand side by side or mean one thing read as different or as the
// same word where a native reader expects it, and fit where they stand.
Item {
    id: root
    width: 1280
    height: 720

    LangSwitch { id: lang }

    EditorTestCase {
        name: "Wording"

        function cleanupTestCase() {
            lang.changeLang(0)
        }

        function test_labels_data() {
            return [
                { tag: "English", index: 0 },
                { tag: "Chinese, traditional", index: 1, primaryNot: "主要", secondaryNot: "次要" },
                { tag: "Chinese, simplified", index: 2, primaryNot: "主要", secondaryNot: "次要" },
                { tag: "Japanese", index: 3 },
                { tag: "German", index: 4 },
                { tag: "Russian", index: 5, unselectedNot: "Нет" },
                { tag: "Korean", index: 6 },
                { tag: "French", index: 7 },
                { tag: "Spanish", index: 8 },
                { tag: "Portuguese", index: 9 }
            ]
        }

        // The Text inside `item` that shows `text`.
        function label(item, text) {
            if (item.text === text && item.hasOwnProperty("elide"))
                return item
            for (var i = 0; i < item.children.length; i++) {
                var found = label(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function test_labels_fit_data() {
            return test_labels_data()
        }

        function test_labels_fit(data) {
            lang.changeLang(data.index)
            try {
                openNewEditor()
                place(3, 3, "1920 * 1080")
                place(3, 4)
                clickPortButton(3, 4)
                clickPortRow(0)
                // "Unselected" on the port button, whole.
                var port = label(child("port_button", cellItem(3, 4)), qsTranslate("mainWidget", "Unselected"))
                verify(port !== null)
                verify(!port.truncated, port.text + " is cut")
                // "Save to local" clear of its icon (18 px at 20 px from the
                // left) in its 190 px button.
                var save = label(child("save_local_button"), qsTranslate("mainWidget", "Save to local"))
                verify(save !== null)
                verify(save.x >= 20 + 18 + 2, save.text + " starts at " + save.x)
                // The delete question's buttons hold their labels and stay
                // inside it, apart.
                clickDeleteIcon(3, 4)
                var popup = child("del_dialog")
                var ok = child("del_ok"), cancel = child("del_cancel")
                var cancelText = label(cancel, qsTranslate("mainWidget", "Cancel"))
                verify(cancelText.contentWidth + 4 <= cancel.width, cancelText.text + " in " + cancel.width)
                verify(ok.x >= 5 && ok.x + ok.width + 5 <= cancel.x && cancel.x + cancel.width <= popup.width - 5,
                       [ok.x, ok.width, cancel.x, cancel.width].join(" "))
            } finally {
                lang.changeLang(0)
            }
        }

        function test_labels(data) {
            lang.changeLang(data.index)
            var tr = function (text) { return qsTranslate("mainWidget", text) }
            if (data.index !== 0)
                verify(tr("Save to local") !== "Save to local", "the catalogue is loaded")
            // "Save to local" opens the question whose buttons are "Save
            // as" and "Save": the three must not read alike.
            verify(tr("Save to local") !== tr("Save"), tr("Save to local") + " vs " + tr("Save"))
            verify(tr("Save to local") !== tr("Save as"))
            // One word for "Cancel" in the editor's questions and the main
            // window's.
            compare(tr("Cancel"), qsTranslate("main", "Cancel"))
            if (data.unselectedNot !== undefined)
                verify(tr("Unselected") !== data.unselectedNot, tr("Unselected"))
            if (data.primaryNot !== undefined) {
                verify(tr("Primary") !== data.primaryNot, tr("Primary"))
                verify(tr("Secondary") !== data.secondaryNot, tr("Secondary"))
            }
        }
    }
}
