#pragma once

class QString;

// The path under which this platform's file functions reach a Windows path of the target computer.
// Empty when the path cannot be reached there (a missing computer or drive, a ".." component).
QString nativeFilePath(const QString& windowsPath);
