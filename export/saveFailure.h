#pragma once

#include <QList>
#include <QString>

class configItem;

// What one save could not do, as the text shown to the user.
struct saveFailure {
    bool fileOpenFailed = false;       // nothing at all was written
    QString fileRefusal;               // why the file was not even opened, when it was refused
    bool fileReplaceFailed = false;    // the previous file was left as it was
    QList<configItem*> registryItems;  // settings whose registry value was not written
    QList<configItem*> fileItems;      // settings that XML cannot carry, left out of the file

    bool any() const;
    QString message(const QString& filePath) const;
};
