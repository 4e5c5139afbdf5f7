#pragma once

#include "model/descriptionData.h"

#include <memory>
#include <vector>

class QByteArray;
class xmlDocument;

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

// What reading a description is done with once the description is made: the file's document and
// the parts that pages read on other threads were appended from. Freeing them takes milliseconds
// for a large description, which a reader in a hurry hands on the description first.
struct descriptionLeftovers {
    descriptionLeftovers();
    ~descriptionLeftovers();
    descriptionLeftovers(const descriptionLeftovers&) = delete;
    descriptionLeftovers& operator=(const descriptionLeftovers&) = delete;

    std::unique_ptr<xmlDocument> document;
    std::vector<descriptionData> appendedRuns;
};

// The same, leaving what it is done with in `leftovers` instead of freeing it.
descriptionData parseDescription(QByteArray file, descriptionUse use, descriptionLeftovers& leftovers);
