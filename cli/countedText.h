#pragma once

#include <QString>

// "1 element" or "12 elements": the count with its noun in the form the number takes, translated in
// the command line's context. `one` is the whole text for one (QT_TRANSLATE_NOOP); `many` holds %n for
// the count (QT_TRANSLATE_N_NOOP), so that a language with more plural forms picks the one the count takes.
QString countedText(qsizetype count, const char* one, const char* many);
