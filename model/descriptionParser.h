#pragma once

#include "model/descriptionData.h"

class QDomElement;
class xmlNode;

// Reading the description into plain data. Settings without a MangledName draw a random name, in
// document order, from the generator of randomName.

// The whole document: Preferences, then one page per Tab element, in order.
descriptionData parseDescription(const QDomElement& root);
// The same from a xmlDocument, as loading reads a description.
descriptionData parseDescription(const xmlNode& root);

// One Tab element appended to `data` as a page, with its settings.
void parsePage(const QDomElement& tabElement, descriptionData& data);

// The editor kind that an Item's type selects; `typeText` receives the type as compared.
editorKind kindOfItem(const QDomElement& item, QString* typeText = nullptr);

// One Item element read as a setting of `kind`, whatever its type says; the messages it gives (a
// spin box without Min or Max) are appended to `messages`.
settingDescription parseSetting(const QDomElement& item, editorKind kind, QStringList& messages);
