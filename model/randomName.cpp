/*
 * Builds names from one engine shared by the whole program, so the same seed followed by the same
 * calls gives the same names.
 */
#include "model/randomName.h"

#include <random>

namespace {
std::minstd_rand& generator()
{
    static std::minstd_rand engine;
    return engine;
}

QChar nameCharacter(unsigned r)
{
    if (r < 26)
        return QChar('a' + r);
    if (r < 52)
        return QChar('A' + (r - 26));
    return QChar('0' + (r - 52));
}
}  // namespace

void seedRandomNames(unsigned seed) { generator().seed(seed); }

QString randomName(int length)
{
    QString result;
    result.reserve(length);
    for (int i = 0; i < length; ++i) {
        unsigned r = generator()() % 62;
        // Folds 52 to 61 onto 0 to 9: a drawn 55 becomes 3, hence 'd' instead of '3'.
        if (i == 0)
            r %= 52;  // the first character is a letter
        result.append(nameCharacter(r));
    }
    return result;
}
