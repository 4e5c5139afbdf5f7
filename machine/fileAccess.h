#pragma once

#include "machine/machineTarget.h"

class QString;

// Whether the panel may open a file: only regular files (a FIFO or device would block the panel or
// make no sense as a document), and, where a substitute machine store stands in for the computers,
// only files whose real location, links followed, stays inside that store.
enum class fileAccess { allowed, outsideStore, notRegularFile };

// The access to `nativePath` as this platform's file functions reach it, bound to the target's store
// where there is one; a missing file is allowed.
fileAccess nativeFileAccess(const machineTarget& target, const QString& nativePath);

// The registry file of the target's computer when the substitute store holds one it refuses to
// open, for the user to be told which; empty otherwise, and always on Windows.
QString refusedRegistryFile(const machineTarget& target);
