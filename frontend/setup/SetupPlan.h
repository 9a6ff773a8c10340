#pragma once

#include "AvailabilitySearch.h"
#include "CollectionScan.h"
#include "ImportRequest.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// What the set-up assistant's pages have gathered, the one place they share: each page fills its
// part, and only the last page writes any of it to the catalogue.
struct SetupPlan
{
    // Your emulator.
    QString program;                        // the emulator, by its full path
    QString emuType;                        // the emulator type its games get
    bool askProgram = true;                 // the listing comes from the program, not a file
    QString listingOption;                  // what makes the program print its listing
    QString listingFile;                    // the listing file chosen instead
    std::shared_ptr<QTemporaryDir> scratch; // what the program printed lies here while the assistant runs

    // The listing read: every game's parent by its rom name (a parent names itself), in order.
    QString listingRead; // the file the names below came from; empty until one was read
    QString listingPath; // the listing the import reads: the program's output or the file chosen
    QStringList listedGames;
    QHash<QString, QString> parentOf;

    // Which games.
    importer::GameChoice choice;
    QString category;
    QStringList chosenGames; // in the listing's order

    // Your ROM folders.
    QStringList romFolders;
    catalogue::RomLayout romLayout = catalogue::RomLayout::Merged;
    int gamesFound = -1; // of chosenGames, in the folders; -1 before a search

    // Your collector's files: what was found and whether each is ticked.
    QString collectionFolder;
    QList<importer::FoundSource> found;
    QList<bool> ticked;
};
