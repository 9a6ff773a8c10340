/*
 * Sends a request variant to the importer of its kind, and describes what that import reads. A
 * local Overloaded helper merges one lambda per alternative into a single visitor for std::visit.
 * The progress overload takes the request by value, sets its progress function through the
 * ImportOptions base that each alternative derives from, then runs the same dispatch. The caller's
 * own request is therefore left unchanged.
 */
#include "ImportRequest.h"

#include "HistoryImport.h"
#include "Importer.h"
#include "MediaImport.h"
#include "MoveImport.h"
#include "SourceText.h"

namespace importer {

namespace {

// Inherits every lambda's call operator, so overload resolution picks the one whose parameter
// matches the alternative the variant holds.
template<class... Visitors>
struct Overloaded : Visitors...
{
    using Visitors::operator()...;
};

} // namespace

ImportReport runImport(const ImportRequest &request)
{
    return std::visit(Overloaded{
                          [](const GamesRequest &games) { return importGames(games); },
                          [](const MovesRequest &moves) { return importMoves(moves); },
                          [](const HistoryRequest &history) { return importHistory(history); },
                          [](const MediaRequest &media) { return importMedia(media); },
                      },
                      request);
}

ImportReport runImport(ImportRequest request, ProgressFunction progress)
{
    // The lambda takes ImportOptions&, which binds to whichever alternative is held because each
    // derives from it. The function is moved in, since the visitor runs once.
    std::visit([&](ImportOptions &options) { options.progress = std::move(progress); }, request);
    return runImport(request);
}

QString sourceText(const ImportRequest &request)
{
    return std::visit(Overloaded{
                          [](const GamesRequest &games) {
                              return QStringLiteral("games from %1").arg(shownPath(games.listing));
                          },
                          [](const MovesRequest &moves) {
                              return QStringLiteral("moves from %1").arg(shownPath(moves.commandList));
                          },
                          [](const HistoryRequest &history) {
                              return QStringLiteral("histories from %1").arg(shownPath(history.history));
                          },
                          [](const MediaRequest &media) {
                              // The media kind text is used as the noun, so the line reads "<kind>
                              // from <folder>".
                              return QStringLiteral("%1 from %2").arg(media.kind, shownPath(media.folder));
                          },
                      },
                      request);
}

} // namespace importer
