#pragma once

#include "ImportReport.h"
#include "ImportRequest.h"
#include "WritePlan.h"

#include <QString>
#include <QStringList>

namespace importer {

// The kinds of media pack, as --kind names them.
QStringList mediaKinds();
// Where a kind's files go, as a catalogue path or (for the extra pictures and icons under a
// picture folder override) a real folder, with a trailing separator; empty for no such kind.
QString mediaFolder(const catalogue::AppFolder &app, const QString &kind);

// Hard-links (or copies) the pack's file of every rom the catalogue lists into the kind's folder,
// under the pack's own extension. A file there already is kept unless `replaceExisting`.
ImportReport importMedia(const MediaRequest &request);

} // namespace importer
