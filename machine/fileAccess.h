#pragma once

class QString;

// Whether the panel may open a file: only regular files (a FIFO or device would block the panel or
// make no sense as a document), and, where a substitute machine store stands in for the computers,
// only files whose real location, links followed, stays inside that store.
enum class fileAccess { allowed, outsideStore, notRegularFile };

// The access to `nativePath` as this platform's file functions reach it; a missing file is allowed.
fileAccess nativeFileAccess(const QString& nativePath);

// The registry file of `computer` (the local one when null) when the substitute store holds one it
// refuses to open, for the user to be told which; empty otherwise, and always on Windows.
QString refusedRegistryFile(const char* computer);
