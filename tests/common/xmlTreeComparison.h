#pragma once

#include <QString>

class QDomNode;
class xmlNode;

// Where an xmlDocument's tree and QDomDocument's first differ (node names, kinds, texts with their
// nullness, attributes, children), as a path of node names; empty when they agree.
QString xmlTreeDifference(const QDomNode& dom, const xmlNode& read);
