#pragma once

#include <QString>

// Names for settings that have none: letters and digits, beginning with a letter.
void seedRandomNames(unsigned seed);
QString randomName(int length);
