#pragma once

#include <QString>

// "1 element" or "12 elements": the count with its noun in the form the number takes, translated in
// the command line's context. `one` is the whole text for one; `many` holds %1 for the count.
QString countedText(qsizetype count, const char* one, const char* many);
