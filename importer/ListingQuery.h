#pragma once

#include "ImportReport.h"

#include <QString>
#include <QStringList>

namespace importer {

// The option that makes an arcade emulator print its XML listing, unless cfg names another.
inline constexpr QStringView DefaultListingOption = u"-listxml";

struct ListingQuery
{
    QString program;        // the emulator, by its full path
    QString option;         // what makes it print its listing: one argument
    QString outputFile;     // where the listing goes, written as it is printed
    int timeoutMs = 120000; // a full listing takes an emulator a few seconds; a program that never
                            // ends is not waited for
};

// Runs the emulator in its own folder with the option as its one argument and writes what it prints
// to the output file. Run on a worker thread: `progress` is asked with the bytes printed so far
// (total 0) and false ends the program. False, with `error` set, when the program could not start,
// failed, timed out, was cancelled (`cancelled` then set), or printed nothing.
bool queryListing(const ListingQuery &query, const ProgressFunction &progress, QString &error,
                  bool &cancelled);

} // namespace importer
