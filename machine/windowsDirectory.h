#pragma once

class QString;

// The Windows folder of the target computer, ending with a backslash.
QString windowsDirectory();
