#pragma once

class QString;
class settingsCore;

// The one notice of a load about stored values the settings could not take: per setting its name,
// the stored text and the value shown instead. Empty when every stored text was taken.
QString unshownValuesMessage(const settingsCore& core);
