#pragma once

#include "machine/machineTarget.h"

#include <QString>

// What the panel tells at start when a remote target computer cannot be reached: whether its
// registry (with its display adapters) or the folder of its configuration file is out of reach, and
// what is shown instead. Empty for the local computer and for a remote one reached whole.
QString unreachableComputerNotice(const machineTarget& target, bool adaptersFound, const QString& configDirectory);
