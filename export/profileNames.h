/*
 * Holds the words that the profile reader matches and the writer puts out, so an edit here changes
 * both at once, and a profile written earlier with another root, target or Setting word is then
 * refused.
 */
#pragma once

#include <QString>

// Element, attribute and keyword names of the profile file.
namespace profileNames {
inline const QString root = QStringLiteral("drvTunerProfile");
inline const QString version = QStringLiteral("version");
inline const QString target = QStringLiteral("target");
inline const QString openGL = QStringLiteral("OpenGL");
inline const QString openGLES = QStringLiteral("OpenGL ES");
inline const QString setting = QStringLiteral("Setting");
inline const QString mangledName = QStringLiteral("MangledName");
inline const QString name = QStringLiteral("Name");
inline const QString value = QStringLiteral("Value");
inline const QString label = QStringLiteral("Label");
}  // namespace profileNames
