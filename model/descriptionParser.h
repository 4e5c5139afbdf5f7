#pragma once

#include "model/descriptionData.h"

class QDomElement;
class xmlNode;

// Reading the description into plain data. Settings without a MangledName draw a random name, in
// document order, from the generator of randomName.

// The whole document: Preferences, then one page per Tab element, in order. Loading reads a
// description by an xmlDocument.
descriptionData parseDescription(const xmlNode& root);
descriptionData parseDescription(const QDomElement& root);
