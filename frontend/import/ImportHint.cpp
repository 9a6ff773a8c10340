#include "ImportHint.h"

#include "Catalogue.h"

ImportHint::ImportHint(QWidget *parent)
    : QPushButton(QStringLiteral("No games yet. Import them from your collection\u2026"), parent)
{
    setObjectName(QStringLiteral("ImportHint"));
    hide();
}

bool ImportHint::catalogueHasGames(const catalogue::AppFolder &app)
{
    // The first category with a game ends the look: a full catalogue reads one file.
    for (const QString &category : catalogue::readCategoryList(app).records) {
        if (!catalogue::readGames(app, category).records.isEmpty())
            return true;
    }
    return false;
}

void ImportHint::refresh(const catalogue::AppFolder &app)
{
    const bool empty = !catalogueHasGames(app);
    setVisible(empty);
    if (empty)
        raise();
}
