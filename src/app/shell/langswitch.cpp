// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "langswitch.h"

#include "languages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

// Shared by every LangSwitch and owned here. changeLang creates it without a parent and deletes
// it.
QTranslator *LangSwitch::s_translator = nullptr;

LangSwitch::LangSwitch(QObject *parent)
    : QObject(parent)
{
}

QString LangSwitch::catalogueName(int index)
{
    // An index outside the table, such as -1 or LanguageCount, falls back to catalogue 0.
    if (index < 0 || index >= orva::LanguageCount)
        index = 0;
    return QString::fromLatin1(orva::LanguageCatalogues[index]);
}

void LangSwitch::changeLang(int index)
{
    // The old translator is uninstalled and deleted before the new one is made, so only one
    // catalogue of this program is installed.
    if (s_translator) {
        QCoreApplication::removeTranslator(s_translator);
        delete s_translator;
        s_translator = nullptr;
    }
    s_translator = new QTranslator;

    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/lang/") + catalogueName(index);
    // When the load fails, the new translator is kept but not installed, and the next call still
    // deletes it.
    if (s_translator->load(path)) {
        QCoreApplication::installTranslator(s_translator);
        qDebug().noquote() << "language" << index << "catalogue" << path;
    } else {
        qDebug().noquote() << "language" << index << "no catalogue at" << path;
    }
}
