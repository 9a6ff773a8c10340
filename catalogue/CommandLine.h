#pragma once

#include <QStringList>
#include <QStringView>

namespace catalogue {

// Splits the options of an emulator settings file into arguments the way a command line splits:
// blanks and tabs separate arguments, quotes group (and are dropped), quotes in the middle of a word
// join it with what follows ("a"b is ab), and "" on its own is an empty argument. Single quotes
// group as double quotes do: a settings file cannot hold a double quote, so the quotes a user typed
// around a folder with a blank are stored as single ones. A quote of one kind is plain text inside
// quotes of the other ("Jo's roms" is one argument). An unclosed quote runs to the end. Backslashes
// are ordinary characters, so Windows folder names such as "C:\My Roms\" keep their trailing
// backslash. The launcher and the Emu Setup tab's preview both split with this.
QStringList splitCommandLine(QStringView text);

} // namespace catalogue
