/*
 * Exposes the organisation name from the application info as a QString.
 */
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
