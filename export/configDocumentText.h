#pragma once

class QByteArray;
class QDomDocument;

// The configuration document as the bytes of its file, laid out and escaped exactly as
// QDomDocument::toString(4) writes it, in a fraction of the time. The writer's document holds
// elements and texts only: an element either holds texts, written on its line between its tags,
// or elements, one per line, each indented by 4 more spaces.
QByteArray configDocumentText(const QDomDocument& document);
