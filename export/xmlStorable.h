#pragma once

#include <QStringView>

class QString;

// True when an element named `name` holding `text` reads back from the written form with the
// same name and the same text; false for names and texts that XML cannot carry.
bool isStorableInXml(const QString& name, QStringView text);
