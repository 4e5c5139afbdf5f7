#pragma once

#include <QString>

class QTextStream;
struct profile;

// Reads the profile at `path`; false with the reason and line on `err`.
bool readProfileFile(const QString& path, profile& content, QTextStream& err);

// Reads the profile at `path` and checks that it is for the target the command works on.
bool readProfileForTarget(const QString& path, bool oesTarget, profile& content, QTextStream& err);
