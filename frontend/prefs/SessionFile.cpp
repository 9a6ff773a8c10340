#include "SessionFile.h"

#include "Catalogue.h"

namespace {

const int FieldCount = 4;

} // namespace

std::optional<SessionFile> SessionFile::read(const catalogue::AppFolder &app)
{
    const auto file = catalogue::readRecords(app, Path, FieldCount);
    if (!file.ok() || file.records.size() != 1)
        return std::nullopt;
    const QStringList &fields = file.records.constFirst();
    bool ok = false;
    SessionFile session;
    session.page = fields.at(0).toInt(&ok);
    if (!ok || session.page < 0)
        return std::nullopt;
    session.category = fields.at(1);
    session.system = fields.at(2);
    session.game = fields.at(3);
    // Both lists chosen at once is a state the Games page never shows.
    if (!session.category.isEmpty() && !session.system.isEmpty())
        return std::nullopt;
    return session;
}

catalogue::Result SessionFile::write(const catalogue::AppFolder &app) const
{
    return catalogue::writeRecords(app, Path, {{QString::number(page), category, system, game}});
}
