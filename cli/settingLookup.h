#pragma once

#include <QString>

struct descriptionData;

// A name given on the command line, resolved to one setting or refused with the reason.
struct settingMatch {
    int setting = -1;
    QString error;  // unknown or ambiguous, with the candidates

    bool found() const { return setting >= 0; }
};

// Finds the setting `name` names: its MangledName exactly, else the one setting whose MangledName,
// RegistryKey or display name (without "&") equals it without regard to case. An unknown name
// lists the settings whose names contain it; an ambiguous one lists those it fits.
settingMatch findSetting(const descriptionData& description, const QString& name);
