#pragma once

#include <QList>
#include <QString>

// A profile: the values of settings by MangledName, for one target, to be applied elsewhere.
struct profileEntry {
    QString mangledName;
    QString displayName;  // for the reader of the file only; never matched
    QString valueText;
    int line = 0;         // where it stood in the file read; 0 for an entry not read from a file
    QString choiceLabel;  // a combo box's chosen label, so that reordered choices are noticed; else empty
};

struct profile {
    static constexpr int version = 1;  // the format version this program writes and reads

    bool oesTarget = false;  // the OpenGL ES target rather than OpenGL
    QList<profileEntry> entries;
};
