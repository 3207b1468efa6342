// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "copyright.h"

#include "appinfo.h"

comCopyright::comCopyright(QObject *parent)
    : QObject(parent)
{
}

QString comCopyright::getCompanyName()
{
    return QString::fromLatin1(orva::Organisation);
}
