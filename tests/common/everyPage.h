#pragma once

class drvTuner;

// Builds the widgets of every page, which the panel otherwise builds when a page is first shown:
// for tests about the widgets of all pages.
void buildEveryPage(drvTuner& panel);
