#pragma once

#include "export/historyStore.h"
#include "export/profile.h"

#include <QList>
#include <QString>

// The values as they were just before save `number` of `items` (1 the newest, as readHistory lists
// them): for every setting that save or a later one changed, the value before the first of them
// to change it. False, with the reason in `problem`, for a number out of range or when one of those
// saves is damaged.
bool valuesBeforeSave(const QList<historyItem>& items, int number, profile& values, QString& problem);
