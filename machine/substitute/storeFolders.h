#pragma once

#include "machine/machineTarget.h"

#include <QStringList>

// The folders of the machine store: the target's store root (default /var/lib/drvTuner) holds one
// folder per computer, "local" for the local one, each with its registry.db and one "X$" folder per drive.
namespace storeFolders {

inline const QString localComputer = QStringLiteral("local");

QString root(const machineTarget& target);

// The folder of computer `name` in the target's store; empty when it is missing or the name is no
// plain folder name.
QString computerFolder(const machineTarget& target, const QString& name);

// `components` below `folder`, each matched ignoring letter case against what exists there; empty
// when one of them is "..".
QString below(const QString& folder, const QStringList& components);

}  // namespace storeFolders
