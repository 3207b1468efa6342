// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qmlregistration.h"

#include "arrangementmodel.h"
#include "rules.h"

#include <QtQml>

// Registers four types under Orva.Arrangement 1.0: one singleton, one type QML can create, and two
// anonymous types.
void registerArrangementRules()
{
    // The factory ignores both engines and returns a new ArrangementRules with no parent, so the
    // QML engine owns it.
    qmlRegisterSingletonType<ArrangementRules>("Orva.Arrangement", 1, 0, "Arrangement",
                                               [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                   return new ArrangementRules;
                                               });
    qmlRegisterType<ArrangementModel>("Orva.Arrangement", 1, 0, "ArrangementModel");
    // PortModel and ResolutionModel get no QML name, so QML can use instances handed to it but
    // cannot create them.
    qmlRegisterAnonymousType<PortModel>("Orva.Arrangement", 1);
    qmlRegisterAnonymousType<ResolutionModel>("Orva.Arrangement", 1);
}
