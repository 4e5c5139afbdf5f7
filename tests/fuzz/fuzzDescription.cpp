// Loads a fuzzed description the whole way to pages, items and editors, then restores every default.
#include "fuzzCheck.h"
#include "fuzzPanel.h"

#include "app/drvTuner.h"
#include "model/configItem.h"
#include "model/tab.h"

#include <QSpinBox>

#include <cstdint>

namespace {
fuzzPanel* environment = nullptr;

// A spin box saves the number its widget shows.
void checkSpinBoxes(drvTuner& panel)
{
    for (tab* page : panel.pages())
        for (configItem* item : page->items())
            if (item->itemKind() == 3)
                fuzzCheck(static_cast<QSpinBox*>(item->widget())->value() == item->valueText().toInt(),
                          "a spin box's value text is the value its widget shows");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static fuzzPanel panel(argc, *argv);
    environment = &panel;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    environment->putDescription(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    std::unique_ptr<drvTuner> panel = environment->start();
    checkSpinBoxes(*panel);
    panel->setDefault();
    checkSpinBoxes(*panel);
    fuzzPanel::finish(std::move(panel));
    return 0;
}
