/*
 * Starts sqlite3 on the registry file and opens a transaction through its standard input, which
 * stays open until release closes that input and the program ends.
 */
#include "heldStoreLock.h"

namespace {
constexpr int waitMilliseconds = 10000;
}

heldStoreLock::heldStoreLock(const QString& registryFile, kind lock)
{
    holder.start(QStringLiteral("sqlite3"), {registryFile});
    holder.write(lock == kind::exclusive ? "BEGIN EXCLUSIVE;\n" : "BEGIN IMMEDIATE;\n");
    holder.write("SELECT 'locked';\n");
    held = holder.waitForReadyRead(waitMilliseconds) && holder.readAllStandardOutput().trimmed() == "locked";
}

bool heldStoreLock::release()
{
    // A second call, such as the destructor's after an explicit release, stops here.
    if (holder.state() == QProcess::NotRunning)
        return false;
    holder.closeWriteChannel();
    const bool ended = holder.waitForFinished(waitMilliseconds) && holder.exitStatus() == QProcess::NormalExit &&
                       holder.exitCode() == 0;
    const bool wasHeld = held;
    held = false;
    return wasHeld && ended;
}
