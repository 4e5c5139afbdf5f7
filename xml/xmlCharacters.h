#pragma once

#include <QString>

// The characters XML allows in names and in documents.

bool isXmlNameStartCharacter(char32_t c);
bool isXmlNameCharacter(char32_t c);
// A name without a colon: every XML reader takes it as an element name, namespace-aware or not.
bool isXmlElementName(const QString& name);
// A character a document may hold, written or by a character reference.
bool isXmlCharacter(char32_t c);
