#pragma once

#include <QString>

class QDomNode;
class lightNode;

// Where a lightDocument's tree and QDomDocument's first differ (node names, kinds, texts with their
// nullness, attributes, children), as a path of node names; empty when they agree.
QString lightTreeDifference(const QDomNode& dom, const lightNode& light);
