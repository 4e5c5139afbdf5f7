#pragma once

// Where a setting's current value came from.
enum class valueLayer {
    described,     // the description's default, also after restoring it
    previousFile,  // the configuration file an earlier save wrote
    registry,      // the registry value under the adapter's key
    edited,        // changed in a view (a widget, a front end)
};
