#include "model/fileRefusal.h"

QString refusalReason(fileAccess access)
{
    switch (access) {
    case fileAccess::allowed:
        break;
    case fileAccess::outsideStore:
        return QStringLiteral("A link takes it out of the machine store, so it is neither read nor written.");
    case fileAccess::notRegularFile:
        return QStringLiteral("It is not a regular file.");
    }
    return {};
}
