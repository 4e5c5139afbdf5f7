#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One well-formed way of writing the same description: its name in the table and how it is made
// from the plain UTF-8 text.
struct inputForm {
    QString name;
    QByteArray (*written)(const QByteArray& plain);
};

// Plain UTF-8 first, then a byte order mark, a declared ISO-8859-1, UTF-16, a DOCTYPE without
// entities, an internal subset declaring entities, CDATA sections, and texts over 4,096 characters.
QList<inputForm> inputForms();
