#pragma once

#include <QString>

class QByteArray;
class QDomDocument;
class QDomNode;
class xmlNode;

// Where an xmlDocument's tree and QDomDocument's first differ (node names, kinds, texts with their
// nullness, attributes, children), as a path of node names; empty when they agree.
QString xmlTreeDifference(const QDomNode& dom, const xmlNode& read);

// Reads `bytes` into `dom` as the reader is compared with it: QDomDocument decodes the whole file
// first, so that a byte that is not UTF-8 leaves it nothing; the reader keeps what came before that
// byte, as QDomDocument reads those bytes alone. Whether the file is well-formed.
bool readAsCompared(QDomDocument& dom, const QByteArray& bytes);
