#pragma once

#include "ImportReport.h"
#include "WritePlan.h"

#include <QString>
#include <QStringList>

namespace importer {

// The kinds of media pack, as --kind names them.
QStringList mediaKinds();
// Where a kind's files go, as a catalogue path or (for the extra pictures and icons under a
// picture folder override) a real folder, with a trailing separator; empty for no such kind.
QString mediaFolder(const catalogue::AppFolder &app, const QString &kind);

struct MediaRequest
{
    QString appFolder;
    QString folder; // the pack: files named <rom>.<extension>
    QString kind;
    bool force = false;
    bool dryRun = false;
    ProgressFunction progress;
    WritePlan::LinkFunction link; // empty: hard links
};

// Hard-links (or copies) the pack's file of every rom the catalogue lists into the kind's folder,
// under the pack's own extension. A file there already is kept without `force`.
ImportReport importMedia(const MediaRequest &request);

} // namespace importer
