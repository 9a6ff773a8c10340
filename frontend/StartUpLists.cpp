/*
 * Fills the pages' list and choice boxes from the catalogue files at start-up, and tops them up
 * after an import. Each fill step returns the catalogue path of a required file it could not find,
 * or an empty string once it is done. A damaged file is only logged, and its records before the
 * damage are still used. The fixed entries go into the boxes before the categories, which are
 * appended to whatever each box already holds. addNewEntries reads the same files again but keeps
 * each box's entries and the text it shows.
 */
#include "StartUpLists.h"

#include "Catalogue.h"
#include "ChoiceBox.h"
#include "LogCategories.h"
#include "ReservedNames.h"

#include <QListWidget>
#include <QSignalBlocker>

QString StartUpLists::fillSkinsAndRomDirs() const
{
    // The skin list is required: when it is missing, the path is returned before any box is
    // filled.
    const auto skins = catalogue::readSkinList(m_app);
    if (!skins.found) {
        const QString missing = catalogue::SkinListPath.toString();
        qCWarning(lcSkins).noquote() << "Cannot start without the skin list" << missing;
        return missing;
    }
    if (skins.problem)
        qCInfo(lcSkins) << "The skin list offers only the skins before its damage";
    m_boxes.skins->addItems(skins.records);

    // Only damage is checked here, never whether the file was found, so a missing rom folder list
    // does not stop start-up.
    const auto romDirs = catalogue::readRomDirs(m_app);
    if (romDirs.problem)
        qCInfo(lcEmulators) << "The rom folders are listed only in part";
    m_boxes.romDirs->addItems(romDirs.records);
    return {};
}

QString StartUpLists::fillChoiceBoxes() const
{
    ChoiceBox *games = m_boxes.gameCategories;
    ChoiceBox *characters = m_boxes.characterCategories;

    // The fixed entries come first, so the categories appended below follow them. The games box,
    // for example, ends up as Available, All, Favourites, Recently Played and then the categories.
    characters->addEntry(catalogue::AllGamesEntry.toString());
    characters->addEntry(catalogue::NonPlayersEntry.toString());
    m_boxes.colours->setEntries({QStringLiteral("Black"), QStringLiteral("White"), QStringLiteral("Red"),
                                 QStringLiteral("Blue"), QStringLiteral("Yellow"), QStringLiteral("Green"),
                                 QStringLiteral("Purple")});
    games->addEntry(catalogue::AvailableGamesEntry.toString());
    games->addEntry(catalogue::AllGamesEntry.toString());
    // The user's own lists stand with the list of the games found, whatever the categories' names.
    games->keepAfter(catalogue::AvailableGamesEntry.toString(),
                     {catalogue::FavouritesEntry.toString(), catalogue::RecentlyPlayedEntry.toString()});
    games->addEntry(catalogue::FavouritesEntry.toString());
    games->addEntry(catalogue::RecentlyPlayedEntry.toString());

    const auto categories = catalogue::readCategoryList(m_app);
    if (!categories.found) {
        const QString missing = catalogue::CategoryListPath.toString();
        qCWarning(lcGames).noquote() << "Cannot start without the category list" << missing;
        return missing;
    }
    if (categories.problem)
        qCInfo(lcGames) << "Only the categories before the damage of the category list are offered";
    // setEntries replaces a box's whole list, so each box's current entries are read and the
    // categories are added after them. The stage and guide boxes get no fixed entries, so they
    // hold the categories alone.
    for (ChoiceBox *box : {games, characters, m_boxes.stageCategories, m_boxes.guideCategories}) {
        QStringList entries = box->entries();
        entries += categories.records;
        box->setEntries(entries);
    }

    const auto emuTypes = catalogue::readEmulatorTypes(m_app);
    // When this file is missing, the category boxes have already been filled before start-up
    // stops.
    if (!emuTypes.found) {
        const QString missing = catalogue::EmulatorTypesPath.toString();
        qCWarning(lcEmulators).noquote() << "Cannot start without the emulator types" << missing;
        return missing;
    }
    if (emuTypes.problem)
        qCInfo(lcEmulators) << "Only the emulator types before the damage of their list are offered";
    for (ChoiceBox *box : {m_boxes.emulatorTypes, m_boxes.systems})
        box->setEntries(emuTypes.records + QStringList{QStringLiteral("Home Systems")});
    return {};
}

void StartUpLists::addNewEntries() const
{
    // Signals are blocked so that the additions do not report a new choice. The shown text is
    // restored afterwards. Names are checked against the entries the box held before the first
    // addition.
    const auto addMissing = [](ChoiceBox *box, const QStringList &names) {
        const QSignalBlocker blocker(box);
        const QString shown = box->currentText();
        const QStringList there = box->entries();
        for (const QString &name : names) {
            if (!there.contains(name))
                box->addEntry(name);
        }
        box->showText(shown);
    };
    // Neither found nor problem is checked here: whatever records the reading gives are added.
    const QStringList categories = catalogue::readCategoryList(m_app).records;
    for (ChoiceBox *box : {m_boxes.gameCategories, m_boxes.characterCategories, m_boxes.stageCategories,
                           m_boxes.guideCategories})
        addMissing(box, categories);
    // "Home Systems" stays last, after the types of the list, as start-up put it.
    const QStringList emuTypes =
        catalogue::readEmulatorTypes(m_app).records + QStringList{QStringLiteral("Home Systems")};
    for (ChoiceBox *box : {m_boxes.emulatorTypes, m_boxes.systems}) {
        // An unchanged list is left alone, so the box keeps its state.
        if (box->entries() == emuTypes)
            continue;
        const QSignalBlocker blocker(box);
        const QString shown = box->currentText();
        // Unlike the category boxes, these lists are replaced as a whole, and then the text shown
        // before is put back.
        box->setEntries(emuTypes);
        box->showText(shown);
    }
}
