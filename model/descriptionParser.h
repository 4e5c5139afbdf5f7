#pragma once

#include "model/descriptionData.h"

class QByteArray;

// Reading the description into plain data. Settings without a MangledName draw a random name, in
// document order, from the generator of randomName.

// Who reads the description: the panel shows each page's arrangement (its Group and Layout tree)
// and a bit field's boxes in theirs; the command line and the check use the settings alone, and
// leave the pages' layouts and the bit fields' bitLayout empty, with the same notes.
enum class descriptionUse { panel, settingsOnly };

// The whole file: Preferences, then one page per Tab element, in order, with the notes of what
// the panel does not take as written. A file that is not well-formed gives what lies before the
// fault, and the fault.
descriptionData parseDescription(QByteArray file, descriptionUse use = descriptionUse::panel);
