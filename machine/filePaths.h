#pragma once

class QString;

// The path under which this platform's file functions reach a Windows path of the target computer.
QString nativeFilePath(const QString& windowsPath);
