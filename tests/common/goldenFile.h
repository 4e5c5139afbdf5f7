#pragma once

class QByteArray;
class QString;

// Compares `actual` byte for byte with the golden file `refPath`. Empty when they are equal;
// otherwise writes the output and a unified diff beside the test program (named after the golden
// file, ending in .actual and .diff) and returns the diff as the failure text.
QString goldenMismatch(const QByteArray& actual, const QString& refPath);
