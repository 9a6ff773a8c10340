#include "SessionFile.h"

#include "Catalogue.h"
#include "LogCategories.h"

namespace {

const int FieldCount = 4;

} // namespace

std::optional<SessionFile> SessionFile::read(const catalogue::AppFolder &app)
{
    // A missing file is the usual first start, and damage has been logged by the catalogue; a file
    // that reads well but holds what this program never writes is worth a word.
    const auto ignored =
        [](const char *why) {
            qCInfo(lcPrefs).noquote()
                << QStringLiteral("The session in \"%1\" is ignored: %2").arg(Path, QLatin1String(why));
            return std::nullopt;
        };
    const auto file = catalogue::readRecords(app, Path, FieldCount);
    if (!file.ok())
        return std::nullopt;
    if (file.records.size() != 1)
        return ignored("it should hold one record");
    const QStringList &fields = file.records.constFirst();
    bool ok = false;
    SessionFile session;
    session.page = fields.at(0).toInt(&ok);
    if (!ok || session.page < 0)
        return ignored("its page is no page number");
    session.category = fields.at(1);
    session.system = fields.at(2);
    session.game = fields.at(3);
    // Both lists chosen at once is a state the Games page never shows.
    if (!session.category.isEmpty() && !session.system.isEmpty())
        return ignored("it names both a category and a system");
    return session;
}

catalogue::Result SessionFile::write(const catalogue::AppFolder &app) const
{
    return catalogue::writeRecords(app, Path, {{QString::number(page), category, system, game}});
}
