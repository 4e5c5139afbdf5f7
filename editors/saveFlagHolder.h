#pragma once

// The panel as its editors see it: what holds the flag of unsaved changes. Every change an editor
// records reaches it through a direct call of setSaveFlag with true.
class saveFlagHolder {
public:
    virtual void setSaveFlag(bool val) = 0;

protected:
    ~saveFlagHolder() = default;
};
