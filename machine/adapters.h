#pragma once

#include "machine/machineTarget.h"

#include <QStringList>

// Appends the registry key (from "System" on) of every display adapter of the target's computer to
// `names` and sets `primaryIndex` to the primary one's position: the local computer's adapters as
// display-device enumeration reports them, a remote computer's as its registry's device map names
// them (-1 when none of them is primary). False when a remote registry or device map is unreachable.
bool enumerateAdapters(const machineTarget& target, int* primaryIndex, QStringList& names);

// The part of an adapter key shown in the device combo box.
QString adapterDisplayText(const QString& entry);

// The driver's description of the adapter under `key` (its "DriverDesc" text value); empty when
// the registry holds none.
QString adapterDescription(const machineTarget& target, const QString& key);
