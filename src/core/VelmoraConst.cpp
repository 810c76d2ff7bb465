#include "VelmoraConst.h"

#include <QtCore/QCoreApplication>

QString VelmoraConst::message(const char *text)
{
    return QCoreApplication::translate(Context, text);
}
