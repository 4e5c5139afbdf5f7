#pragma once

#include <QByteArray>
#include <QStringList>

class drvTuner;

// Changes every setting of every page through its widget (a bit field without boxes stays).
void editEverySetting(drvTuner& panel);

// The settings a save lost without a word: every modified setting stored in the file must be
// there with the text it shows, unless a message named it. Empty when nothing was lost.
QStringList silentlyLost(drvTuner& panel, const QByteArray& savedFile, const QStringList& messages);
