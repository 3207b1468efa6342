// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef RULES_H
#define RULES_H

// The arrangement rules offered to the screens as the QML singleton
// "Arrangement" (module Orva.Arrangement 1.0, see qmlregistration.h). Each
// method turns the screens' plain values (numbers, text, lists of objects
// with the grid model's fields row, col, width, height and portnum) into
// the library's types, applies the rule of arrangement.h or uploadplan.h
// and hands plain values back. The screens keep their models, dialogs and
// texts; what is decided here is decided once for them and for rv480dl.

#include <QObject>
#include <QString>
#include <QVariant>

class ArrangementRules : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gridSize READ gridSize CONSTANT)
    Q_PROPERTY(int maxMonitors READ maxMonitors CONSTANT)
    Q_PROPERTY(int portsPerUnit READ portsPerUnit CONSTANT)
    Q_PROPERTY(int maxRecordResends READ maxRecordResends CONSTANT)

public:
    explicit ArrangementRules(QObject *parent = nullptr);

    int gridSize() const;
    int maxMonitors() const;
    int portsPerUnit() const;
    int maxRecordResends() const;

    // Document text of template 1..12, "" for any other number.
    Q_INVOKABLE QString templateText(double number) const;

    // The document text the editor saves; `monitors` in grid order.
    Q_INVOKABLE QString documentText(int acceleration, int speed, int position, const QVariantList &monitors) const;

    // "P1".."P4", "S1".."S4"; "" for any other number.
    Q_INVOKABLE QString portName(int port) const;

    // Template 1..12 as its rows read: from its top row to its bottom row,
    // the port names from its leftmost column to its rightmost, "" where a
    // cell between them is empty; an empty list for any other number.
    Q_INVOKABLE QVariantList templateRows(double number) const;

    // A monitor of a document as the editor places it, read leniently
    // (values as JavaScript numbers, NaN for what is not one): "onGrid"
    // false when row or column is not a whole number within the grid;
    // "port" 0 unless it is a whole number from 1 to `ports`; "width" and
    // "height" 0 unless they are 0 or more.
    Q_INVOKABLE QVariantMap readMonitor(double row, double col, double port, double width, double height,
                                        int ports) const;

    // arrangement::placeableArea of `monitors`: {minRow, maxRow, minCol, maxCol}.
    Q_INVOKABLE QVariantMap placeableArea(const QVariantList &monitors, int ports) const;

    // The first of `monitors` that lacks a port or a resolution:
    // {"index": its index or -1, "kind": 0 port missing, 1 resolution
    // missing, as the select dialog takes it}.
    Q_INVOKABLE QVariantMap firstIncomplete(const QVariantList &monitors) const;

    // {row, col} of each monitor relative to the top-left corner of all.
    Q_INVOKABLE QVariantList relativePositions(const QVariantList &monitors) const;

    // Ports of the switch units a version text names, -1 when unusable.
    Q_INVOKABLE int portLimit(const QString &versionText) const;

    // upload::plan of `monitors` (in grid order) for `portLimit` ports:
    // {"fit": "fits", "partial", "portsBeyond" or "tooWide", "listCount",
    //  "records": [{serial, port, row, col, widthLow, widthHigh, heightLow,
    //  heightHigh}], "dropped": [{row, col}], "mouse": {serial,
    //  acceleration, speed, position}}.
    Q_INVOKABLE QVariantMap uploadPlan(const QVariantList &monitors, int portLimit, int acceleration, int speed,
                                       int position) const;
};

#endif // RULES_H
