#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// A message box means the workload is not what the benchmark means to measure: while this lives,
// every modal box is closed at once and its text kept, so a run reports it instead of hanging.
class messageGuard : public QObject {
public:
    messageGuard();
    const QStringList& texts() const { return shown; }

private:
    void closeModal();

    QTimer timer;
    QStringList shown;
};
