// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.7

// The main window's overlay host and the way every screen shows a dialog in
// it: the dialog's parameters are filled in on the main window
// (`parameters`: alert_dialog_info, comfirm_dialog_info,
// select_dialog_type), then the dialog's file is loaded and the host shown.
// A dialog reports the button that was pressed (answered()); the host runs
// the callback the parameters give for it and closes, unless the callback
// has loaded another dialog, which then stays.
Loader {
    id: host

    // The picture beside a message.
    enum Icon { NoIcon, Failure, Success, Caution }
    // The buttons of the dialogs: an alert's "OK", a question's left
    // ("dobtn") and right ("cancelbtn") buttons, and the close mark.
    enum Button { OkButton, LeftButton, RightButton, CloseMark }
    // Fresh: a new instance of the dialog even when the same file is
    // loaded. Kept: a dialog of that file already loaded is shown again
    // (it reads the new parameters through its bindings).
    enum Load { Fresh, Kept }

    // The main window, which holds the parameters.
    property Item parameters

    function show(file, load) {
        if (load !== DialogHost.Kept)
            source = ""
        source = file
        visible = true
    }

    function close() {
        visible = false
        source = ""
    }

    // An alert: "OK" and the close mark only close it.
    function showAlert(msg, icon, load) {
        parameters.alert_dialog_info = {
            "msg": msg, "showicon": icon === DialogHost.NoIcon ? 0 : 1, "icon": icon === DialogHost.Success ? 1 : 0,
            "okfunc": null, "closefunc": null
        }
        show("alert_dialog_control.qml", load)
    }

    // A question: `question` holds "msg", "dobtn" and "cancelbtn", and the
    // callbacks "dofunc", "cancelfunc" and "closefunc" (absent: none).
    function showConfirm(question, icon, load) {
        parameters.comfirm_dialog_info = {
            "msg": question.msg, "dobtn": question.dobtn, "cancelbtn": question.cancelbtn,
            "dofunc": question.dofunc || null, "cancelfunc": question.cancelfunc || null,
            "closefunc": question.closefunc || null,
            "showicon": icon === DialogHost.Caution ? 1 : 0, "icon": 0
        }
        show("confirm_dialog_control.qml", load)
    }

    // Which value a monitor lacks: ArrangementModel.PortMissing or
    // ResolutionMissing.
    function showSelect(kind) {
        parameters.select_dialog_type = kind
        show("selectDialog.qml", DialogHost.Fresh)
    }

    Connections {
        target: host.item
        ignoreUnknownSignals: true
        function onAnswered(button) {
            var dialog = host.item
            var callback = dialog.callbackFor ? dialog.callbackFor(button) : null
            if (typeof callback === "function")
                callback()
            if (host.item === dialog)
                host.close()
        }
        // The about box only hides: it stays loaded until another dialog
        // takes its place.
        function onHideRequested() {
            host.visible = false
        }
    }
}
