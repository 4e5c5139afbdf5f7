#pragma once

#include "xml/xmlPosition.h"

#include <QString>

// Something the parser met that the panel does not take as written: it leaves it out, draws or folds
// a value for it, or keeps a value that the editor clamps. The panel goes by the parsed data; the
// description's check reports these. A clean description gives none.
struct descriptionNote {
    enum class noteKind {
        noPages,                // the root holds no Tab element
        dependElement,          // Depend has no effect
        layoutInGroup,          // left out with everything in it
        nestedTooDeep,          // left out with everything in it; text: the element's name
        skippedItem,            // an Item of no known editor kind, left out; number: its index in skippedItems
        noMangledName,          // a random element name is drawn
        mangledNameWithSpaces,  // the spaces are dropped; text: the MangledName as written
        unknownRegistryType,    // a registry setting's type taken as REG_DWORD; text: the RegistryType
        missingLimit,           // a spin box without Min or Max; text: which of the two
        minAboveMax,            // a spin box whose Min lies above its Max
        defaultOutOfRange,      // a spin box's or an "int" line edit's default outside its range or no
                                // number; text: the default as written
        noChoices,              // a combo box without entries: its default lies past the last one
        badBitCount,            // a Number of bits outside 0..32 or no number; text: Number as written
        bitPositionOutOfRange,  // a BitItem outside the field; text: Position as written; number: the bits
        bitPositionRepeated,    // number: the position; firstUse: the BitItem that has it first
    };

    noteKind kind = noteKind::noPages;
    xmlPosition where;
    int settingIndex = 0;    // the number of settings read before it
    bool ofSetting = false;  // it belongs to the setting read next, the one at settingIndex
    QString text;
    int number = 0;
    xmlPosition firstUse;
};
