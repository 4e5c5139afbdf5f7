#pragma once

#include <QStringList>

// The folders of the machine store: $DRVTUNER_ROOT (default /var/lib/drvTuner) holds one folder per
// computer, "local" for the local one, each with its registry.db and one "X$" folder per drive.
namespace storeFolders {

inline const QString localComputer = QStringLiteral("local");

QString root();

// The folder of computer `name`; empty when it is missing or the name is no plain folder name.
QString computerFolder(const QString& name);

// `components` below `folder`, each matched ignoring letter case against what exists there; empty
// when one of them is "..".
QString below(const QString& folder, const QStringList& components);

}  // namespace storeFolders
