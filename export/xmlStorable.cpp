#include "export/xmlStorable.h"

#include <QDomDocument>
#include <QString>

bool isStorableInXml(const QString& name, const QString& text)
{
    QDomDocument probe;
    QDomElement element = probe.createElement(name);
    element.appendChild(probe.createTextNode(text));
    probe.appendChild(element);

    // Read back exactly as the loader does, so the check and the loader cannot disagree.
    QDomDocument reread;
    if (!reread.setContent(probe.toString(4)))
        return false;
    const QDomElement back = reread.documentElement();
    return back.tagName() == name && back.text() == text;
}
