#pragma once

#include <QStringList>

// Appends the registry key (from "System" on) of every display adapter of the local computer to
// `names` and sets `primaryIndex` to the primary one's position. False for a remote target.
bool enumerateAdapters(int* primaryIndex, QStringList& names);

// The part of an adapter key shown in the device combo box.
QString adapterDisplayText(const QString& entry);
