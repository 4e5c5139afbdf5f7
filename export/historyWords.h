#pragma once

#include <QString>

struct descriptionData;
struct historyChange;

// A value of a history entry as `list` shows values ("8x (4)"); the value text alone for a setting
// the description does not have (any more).
QString historyValueShown(const descriptionData& description, const QString& mangledName, const QString& valueText);

// "Vertical sync (oglVerticalSync): Application controlled (0) -> Always on (2)".
QString historyChangeLine(const descriptionData& description, const historyChange& change);
