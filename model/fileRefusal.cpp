#include "model/fileRefusal.h"

#include <QCoreApplication>

QString refusalReason(fileAccess access)
{
    switch (access) {
    case fileAccess::allowed:
        break;
    case fileAccess::outsideStore:
        return QCoreApplication::translate("fileRefusal", "A link takes it out of the machine store, so it is neither read nor written.");
    case fileAccess::notRegularFile:
        return QCoreApplication::translate("fileRefusal", "It is not a regular file.");
    }
    return {};
}
