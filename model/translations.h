#pragma once

// Loads the texts of the user's language (the system locale's, as the environment names it) for both
// programs: this program's own translation, built into it, and Qt's for the framework's texts (standard
// buttons, the command line's option help) when it is installed. English, and every language without a
// translation, keep the texts as written in the sources. Call once, after the application object exists.
void loadTranslations();
