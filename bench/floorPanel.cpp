/*
 * Builds a settings dialog from an XML description, each control starting from a stored value or
 * the description's default. The constructor loads the registry values and the previous
 * configuration first, because building a page looks both up. A Tab is then walked recursively:
 * pageArea starts the page, addChildren and addGroup descend, and addItem creates the control and
 * records the setting's name and type. storedValue marks the configuration elements it finds, and
 * the constructor collects the unmarked ones afterwards. showPage takes the same path later for a
 * tab left empty.
 */
#include "floorPanel.h"

#include "benchPaths.h"
#include "sqliteHandles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtEndian>

#include <sqlite3.h>

namespace {
QDomDocument parsedFile(const QString& path)
{
    QDomDocument document;
    QFile file(path);
    // A file that does not open leaves the document empty; its root is then a null element and the
    // loops over its children run zero times.
    if (file.open(QIODevice::ReadOnly))
        document.setContent(&file, false);
    return document;
}

// Only the exact text "Vert" gives a column; a missing or different attribute gives a row. The
// layout has no parent yet, so the caller must hand it to a layout or widget, which then owns it.
QBoxLayout* orientedLayout(const QDomElement& element)
{
    if (element.attribute(QStringLiteral("Orientation")) == QLatin1String("Vert"))
        return new QVBoxLayout;
    return new QHBoxLayout;
}

// Label, 20 pixels, then the control at the left of the remaining space.
void addLabelledRow(QBoxLayout* layout, const QString& label, QWidget* control)
{
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    row->addWidget(new QLabel(label));
    row->addSpacing(20);
    // The label has no stretch, so the factor of 10 gives this cell all the spare width, while the
    // alignment keeps the control from being widened to fill it.
    row->addWidget(control, 10, Qt::AlignLeft);
}
}  // namespace

floorPanel::floorPanel(const benchPaths& paths, const QString& adapterKey, bool everyPage)
{
    // These reads must come before any page is built: they fill deviceText, registryValues and the
    // element list, and size the consumed flags that storedValue indexes.
    readRegistry(paths.floorRegistryFile, adapterKey);
    config = parsedFile(paths.configFile());
    readConfigFile();
    description = parsedFile(paths.descriptionFile());

    auto* mainLayout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar;
    QMenu* fileMenu = menuBar->addMenu(QStringLiteral("&File"));
    QAction* oesAction = fileMenu->addAction(QStringLiteral("OES"));
    oesAction->setCheckable(true);
    connect(oesAction, &QAction::toggled, this, &floorPanel::markEdited);
    connect(fileMenu->addAction(QStringLiteral("E&xit")), &QAction::triggered, this, &QDialog::accept);
    QMenu* toolsMenu = menuBar->addMenu(QStringLiteral("&Tools"));
    toolsMenu->addAction(QStringLiteral("&Create Kelp Source"))->setEnabled(false);
    for (const QString& text : {QStringLiteral("&Save Conf File"), QStringLiteral("Set &Default All"),
                                QStringLiteral("Set Default for &Tab")})
        connect(toolsMenu->addAction(text), &QAction::triggered, this, &floorPanel::markEdited);
    mainLayout->setMenuBar(menuBar);

    auto* deviceCombo = new QComboBox;
    deviceCombo->addItem(deviceText);
    addLabelledRow(mainLayout, QStringLiteral("Device:"), deviceCombo);
    tabWidget = new QTabWidget;
    tabWidget->setElideMode(Qt::ElideRight);
    mainLayout->addWidget(tabWidget);

    const QDomElement root = description.documentElement();
    for (QDomElement tab = root.firstChildElement(QStringLiteral("Tab")); !tab.isNull();
         tab = tab.nextSiblingElement(QStringLiteral("Tab"))) {
        // pageList is empty until one page is built, so the first tab is built in either mode.
        // With three tabs and everyPage false, one is built and two get empty widgets. Adding
        // those keeps tab positions equal to Tab element positions, which showPage relies on.
        if (!everyPage && !pageList.empty()) {
            tabWidget->addTab(new QWidget, tab.attribute(QStringLiteral("Name")));
            continue;
        }
        floorPage page;
        tabWidget->addTab(pageArea(tab, page), tab.attribute(QStringLiteral("Name")));
        pageList.push_back(std::move(page));
    }

    // Has to follow the tab loop, since building the pages is what sets the flags. For elements A,
    // B, A and a single setting A, only the first A is flagged, so B and the second A are carried
    // over in that order.
    for (qsizetype i = 0; i < previousElements.size(); ++i) {
        if (!consumed[i])
            unconsumed.append(previousElements.at(i));
    }
    setGeometry(200, 200, 600, 600);
}

QScrollArea* floorPanel::pageArea(const QDomElement& tab, floorPage& page)
{
    page.sourceName = tab.attribute(QStringLiteral("GenName"), tab.attribute(QStringLiteral("Name")));
    auto* pageWidget = new QWidget;
    auto* pageLayout = new QVBoxLayout(pageWidget);
    // The page is filled before it goes into the scroll area, because setWidget sizes the widget
    // from its size hint at that moment.
    addChildren(tab, pageLayout, page);
    pageLayout->addStretch(0);
    auto* scrollArea = new QScrollArea;
    scrollArea->setWidget(pageWidget);
    return scrollArea;
}

void floorPanel::showPage(int index)
{
    QDomElement tab = description.documentElement().firstChildElement(QStringLiteral("Tab"));
    // Counts from the first Tab, so index 2 takes two steps. An index past the last Tab ends on a
    // null element, and the method returns with nothing changed.
    for (int i = 0; i < index && !tab.isNull(); ++i)
        tab = tab.nextSiblingElement(QStringLiteral("Tab"));
    if (tab.isNull() || index >= tabWidget->count())
        return;
    // This page's names are dropped on return: pages() and carriedOver() stay as the constructor
    // left them, while settingCount() grows with each control built.
    floorPage page;
    QScrollArea* area = pageArea(tab, page);
    // The empty widget's tab gives way to the built page; at 100 tabs the two tab-bar layouts this
    // costs are a small part of building the page.
    QWidget* empty = tabWidget->widget(index);
    tabWidget->removeTab(index);
    // removeTab only takes the widget out of the tab bar and does not delete it.
    delete empty;
    tabWidget->insertTab(index, area, tab.attribute(QStringLiteral("Name")));
    // Removing the tab may have made a neighbour current, and inserting one does not select it.
    tabWidget->setCurrentIndex(index);
}

void floorPanel::readConfigFile()
{
    const QDomElement privateElement = config.documentElement().firstChildElement(QStringLiteral("Private"));
    for (QDomElement element = privateElement.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        const QString name = element.tagName();
        // The first element of a name wins the lookup. Later ones are still appended below, so the
        // stored number is the element's position in previousElements.
        if (!firstElementByName.contains(name))
            firstElementByName.insert(name, int(previousElements.size()));
        previousElements.append({name, element.text()});
    }
    // One flag per element, made once the list is complete so that every position in
    // firstElementByName is a valid index.
    consumed.assign(previousElements.size(), false);
}

// When the database or a query is unavailable, the values stay empty and the controls fall back to
// the configuration file or their defaults.
void floorPanel::readRegistry(const QString& registryFile, const QString& adapterKey)
{
    const sqliteDatabase db = openDatabase(QFile::encodeName(registryFile), false);
    if (!db)
        return;
    const sqliteQuery devices = prepareQuery(db.get(), "SELECT key, flags FROM display_device ORDER BY number");
    // Only the first row is used, which is the device with the lowest number.
    if (devices && sqlite3_step(devices.get()) == SQLITE_ROW) {
        const QString key = QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(devices.get(), 0)));
        // Keeps what follows "Video\", which is six characters long: in "A\Video\B" it is found at
        // 2, and the text from 8 on is "B".
        deviceText = key.mid(key.indexOf(QLatin1String("Video\\")) + 6);
        // Tests a single bit, so flags of 5 add the suffix and flags of 3 do not.
        if (sqlite3_column_int(devices.get(), 1) & 4)
            deviceText += QStringLiteral(" -- Primary Device");
    }
    const sqliteQuery values = prepareQuery(db.get(), "SELECT name, data FROM registry_value WHERE key = ?1");
    if (!values)
        return;
    const QByteArray key = adapterKey.toLatin1();
    // SQLITE_STATIC makes SQLite read the bytes in place, so the local array must outlive the
    // stepping below.
    sqlite3_bind_text(values.get(), 1, key.constData(), int(key.size()), SQLITE_STATIC);
    while (sqlite3_step(values.get()) == SQLITE_ROW) {
        // Skips strings, nulls and other lengths, and guarantees the four bytes that the decoding
        // below reads.
        if (sqlite3_column_bytes(values.get(), 1) != 4)
            continue;
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(values.get(), 0));
        // Read as signed whatever the machine's byte order: 2A 01 00 00 becomes 298 and FF FF FF
        // FF becomes -1.
        registryValues.insert(QString::fromLatin1(name),
                              qFromLittleEndian<qint32>(sqlite3_column_blob(values.get(), 1)));
    }
}

// Goes through the children in document order, which is the order on screen. Layout elements
// recurse, so they may nest and hold groups; other tags are passed over.
void floorPanel::addChildren(const QDomElement& parent, QBoxLayout* layout, floorPage& page)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("Item")) {
            addItem(child, layout, page);
        } else if (tag == QLatin1String("Group")) {
            addGroup(child, layout, page);
        } else if (tag == QLatin1String("Layout")) {
            QBoxLayout* inner = orientedLayout(child);
            // Joined to the page before it is filled, so widgets added inside it get their parent
            // at once.
            layout->addLayout(inner);
            addChildren(child, inner, page);
        }
    }
}

// Descends into Item and Group children only; unlike addChildren, it does not enter a Layout.
void floorPanel::addGroup(const QDomElement& group, QBoxLayout* layout, floorPage& page)
{
    auto* box = new QGroupBox(group.attribute(QStringLiteral("Name")));
    layout->addWidget(box);
    QBoxLayout* inner = orientedLayout(group);
    box->setLayout(inner);
    for (QDomElement child = group.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("Item"))
            addItem(child, inner, page);
        else if (child.tagName() == QLatin1String("Group"))
            addGroup(child, inner, page);
    }
}

QString floorPanel::storedValue(const QDomElement& item)
{
    // Stays null when nothing is stored. The controls test isNull to choose the default, so a
    // stored "0" still beats a default of 1.
    QString value;
    const auto stored = firstElementByName.constFind(item.attribute(QStringLiteral("MangledName")));
    if (stored != firstElementByName.constEnd()) {
        // Flagged even when a registry value replaces the text below, so the element is not also
        // carried over.
        consumed[*stored] = true;
        value = previousElements.at(*stored).second;
    }
    const QString registryKey = item.attribute(QStringLiteral("RegistryKey"));
    if (!registryKey.isEmpty()) {
        // The registry overrides the file: with "3" in the file and 7 in the registry, the result
        // is "7".
        const auto found = registryValues.constFind(registryKey);
        if (found != registryValues.constEnd())
            value = QString::number(*found);
    }
    return value;
}

void floorPanel::addItem(const QDomElement& item, QBoxLayout* layout, floorPage& page)
{
    const QDomElement itemType = item.firstChildElement(QStringLiteral("ItemType"));
    const QString type = itemType.attribute(QStringLiteral("Type")).trimmed();
    const QString name = item.attribute(QStringLiteral("Name"));
    const QString value = storedValue(item);
    const QDomElement firstValue = itemType.firstChildElement(QStringLiteral("Value"));
    // Only the attribute's presence counts, not its text.
    const bool hasDefault = firstValue.hasAttribute(QStringLiteral("Default"));
    // Holds for combo boxes, spin boxes and bit groups; the check box and line edit branches
    // replace it.
    QString typeName = QStringLiteral("int");
    QWidget* control = nullptr;

    if (type == QLatin1String("CheckBox")) {
        auto* box = new QCheckBox(name);
        box->setChecked(value.isNull() ? hasDefault && firstValue.text().toInt() != 0 : value.toInt() != 0);
        // Connected after the initial state is set, so filling in a control does not mark the
        // dialog edited. The other branches keep the same order.
        connect(box, &QCheckBox::stateChanged, this, &floorPanel::markEdited);
        layout->addWidget(box);
        control = box;
        typeName = QStringLiteral("bool32");
    } else if (type == QLatin1String("ComboBox")) {
        auto* combo = new QComboBox;
        int index = 0;
        for (QDomElement entry = firstValue; !entry.isNull(); entry = entry.nextSiblingElement(QStringLiteral("Value"))) {
            // The count before adding is the position this entry will get. If several entries
            // carry Default, the last one wins.
            if (entry.hasAttribute(QStringLiteral("Default")))
                index = combo->count();
            combo->addItem(entry.text());
        }
        // The stored value is a position, not the entry's text: "2" selects the third entry.
        combo->setCurrentIndex(value.isNull() ? index : value.toInt());
        connect(combo, &QComboBox::currentIndexChanged, this, &floorPanel::markEdited);
        addLabelledRow(layout, name, combo);
        control = combo;
    } else if (type == QLatin1String("SpinBox")) {
        auto* spin = new QSpinBox;
        // The range must be set before the value, since a new spin box stops at 99 and would clamp
        // a stored 250.
        spin->setRange(itemType.attribute(QStringLiteral("Min")).toInt(), itemType.attribute(QStringLiteral("Max")).toInt());
        spin->setValue(value.isNull() ? (hasDefault ? firstValue.text().toInt() : spin->minimum()) : value.toInt());
        connect(spin, &QSpinBox::valueChanged, this, &floorPanel::markEdited);
        addLabelledRow(layout, name, spin);
        control = spin;
    } else if (type == QLatin1String("LineEdit")) {
        auto* edit = new QLineEdit;
        typeName = itemType.attribute(QStringLiteral("Format"));
        if (typeName == QLatin1String("Int")) {
            auto* validator = new QIntValidator(edit);
            if (itemType.hasAttribute(QStringLiteral("Min"))) {
                validator->setBottom(itemType.attribute(QStringLiteral("Min")).toInt());
                if (itemType.hasAttribute(QStringLiteral("Max")))
                    validator->setTop(itemType.attribute(QStringLiteral("Max")).toInt());
            }
            edit->setValidator(validator);
        }
        // Here the first Value is the default whether or not it has the Default attribute.
        edit->setText(value.isNull() ? firstValue.text() : value);
        connect(edit, &QLineEdit::editingFinished, this, &floorPanel::markEdited);
        addLabelledRow(layout, name, edit);
        control = edit;
    } else if (type == QLatin1String("Bits")) {
        auto* frame = new QGroupBox(name);
        auto* row = new QHBoxLayout(frame);
        const int count = itemType.attribute(QStringLiteral("Number")).toInt();
        const QString prefix = itemType.attribute(QStringLiteral("Prefix"));
        const bool defaultState = itemType.attribute(QStringLiteral("Default")).toInt() != 0;
        bool unsignedText = false;
        // Base 0 accepts decimal as well as 0x text. A negative number such as "-1", which
        // storedValue gives for FF FF FF FF, fails as unsigned and is read as signed below,
        // setting all 32 bits.
        quint32 bitsValue = value.toUInt(&unsignedText, 0);
        if (!unsignedText)
            bitsValue = quint32(value.toInt(nullptr, 0));
        // The highest bit comes first, at the left: with four boxes, a value of 5 shows off, on,
        // off, on.
        for (int bit = count - 1; bit >= 0; --bit) {
            auto* box = new QCheckBox;
            box->setToolTip(prefix + QString::number(bit));
            box->setChecked(value.isNull() ? defaultState : (bitsValue >> bit) & 1u);
            connect(box, &QCheckBox::stateChanged, this, &floorPanel::markEdited);
            row->addWidget(box);
        }
        layout->addWidget(frame);
    } else {
        // An unknown type adds no widget, is not listed in the page and is not counted.
        return;
    }
    // Null for a bit group, whose boxes already have tooltips of their own.
    if (control) {
        const QDomElement toolTip = itemType.firstChildElement(QStringLiteral("ToolTip"));
        control->setToolTip(toolTip.isNull() ? item.attribute(QStringLiteral("MangledName")) : toolTip.text());
        if (item.attribute(QStringLiteral("Enabled")) == QLatin1String("N"))
            control->setEnabled(false);
    }
    page.items.push_back({typeName, item.attribute(QStringLiteral("GenName"), name)});
    ++settings;
}
