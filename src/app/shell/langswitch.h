// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LANGSWITCH_H
#define LANGSWITCH_H

#include <QObject>

class QTranslator;

// Replaces the application's translator by the catalogue of a language.
// All instances share one translator: at most one catalogue of this program
// is installed at any time.
class LangSwitch : public QObject
{
    Q_OBJECT

public:
    explicit LangSwitch(QObject *parent = nullptr);

    // File name of the catalogue of a language index (data/languages.json);
    // the first language's outside the list.
    static QString catalogueName(int index);

public slots:
    void changeLang(int index);

private:
    static QTranslator *s_translator;
};

#endif // LANGSWITCH_H
