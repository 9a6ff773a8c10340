#pragma once

#include "ImportReport.h"

#include <QString>

struct SetupPlan;

struct SetupOutcome
{
    importer::ImportReport report;
    QString landing; // the list of games to show: the new category, or "Available" when games were found
};

// Writes what the assistant gathered, in this order: the category from the listing, the emulator
// type's default settings (so that Launch works at once) and the listing option, the ROM folders,
// each collector's source ticked, and the availability search. Each import writes through its own
// plan: one that fails or is cancelled puts back what it was writing and ends the run, and the
// report says what the steps before it wrote. Runs on a worker.
SetupOutcome writeSetup(const SetupPlan &plan, const QString &appFolder,
                        const importer::ProgressFunction &progress);

// What writeSetup() will do, one line each, for the last page to show before anything is written.
QStringList describeSetup(const SetupPlan &plan);
