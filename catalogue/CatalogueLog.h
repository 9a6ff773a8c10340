#pragma once

#include <QLoggingCategory>

// The catalogue's log, "tovra.catalogue": every problem met while reading a catalogue file, as
// "file:line: reason". The catalogue library stands below everything else, so its category lives
// here; the other areas' categories are declared in LogCategories.h of the components.
Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)
