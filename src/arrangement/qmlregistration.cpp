/*
 * Registers only the ArrangementRules singleton "Arrangement" in Orva.Arrangement 1.0, built by a
 * factory that ignores both engines.
 */
#include "qmlregistration.h"

#include "rules.h"

#include <QtQml>

void registerArrangementRules()
{
    qmlRegisterSingletonType<ArrangementRules>("Orva.Arrangement", 1, 0, "Arrangement",
                                               [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                   return new ArrangementRules;
                                               });
}
