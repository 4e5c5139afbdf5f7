#pragma once

#include "model/descriptionNote.h"
#include "model/pageDescription.h"
#include "model/settingDescription.h"
#include "model/skippedItem.h"
#include "xml/xmlPosition.h"

#include <QString>
#include <QStringList>

#include <vector>

// The window geometry and configuration folder of the "Preferences" element.
struct panelPreferences {
    int width = 600;
    int height = 600;
    int x = 200;
    int y = 200;
    QString sysPath;  // null when the description names none
};

// A description file read once into plain data: the pages, the settings they hold (only settings
// of a known type that a page places), and the messages reading it gave, in order. A file that is
// not well-formed gives what lies before the fault.
struct descriptionData {
    panelPreferences preferences;
    std::vector<pageDescription> pages;
    std::vector<settingDescription> settings;
    QStringList messages;
    // What the panel does not take as written, in document order, and the Items it leaves out.
    std::vector<descriptionNote> notes;
    std::vector<skippedItem> skippedItems;
    bool wellFormed = true;
    QString faultMessage;  // why the file is not well-formed
    xmlPosition faultPosition;
};
