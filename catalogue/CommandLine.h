#pragma once

#include <QStringList>
#include <QStringView>

namespace catalogue {

// Splits the options of an emulator settings file into arguments the way a command line splits:
// blanks and tabs separate arguments, double quotes group (and are dropped), quotes in the middle
// of a word join it with what follows ("a"b is ab), and "" on its own is an empty argument. An
// unclosed quote runs to the end. Backslashes are ordinary characters, so Windows folder names
// such as "C:\My Roms\" keep their trailing backslash.
QStringList splitCommandLine(QStringView text);

} // namespace catalogue
