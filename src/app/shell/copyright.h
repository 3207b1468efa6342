// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef COPYRIGHT_H
#define COPYRIGHT_H

#include <QObject>
#include <QString>

// Supplies the company name shown by the screens' footer.
class comCopyright : public QObject
{
    Q_OBJECT

public:
    explicit comCopyright(QObject *parent = nullptr);

    Q_INVOKABLE QString getCompanyName();
};

#endif // COPYRIGHT_H
