/*
 * Reads the emulator's game listing on a worker through StepProgress and keeps it in the shared
 * SetupPlan, then turns the person's choice (a genre from a genre file, every game, or a rom list)
 * into the plan's chosen games and category. readListing fills listingRead, listedGames and
 * parentOf, and recount reads them, so no count shows until a listing is in. Every widget change
 * leads to recount, which rewrites plan.choice and plan.chosenGames and emits completeChanged.
 * isComplete then needs a finished listing, at least one chosen game and an accepted category
 * name, and validatePage stores the category's stored name in the plan.
 */
#include "GamesChoicePage.h"

#include "SetupBrowse.h"
#include "SetupPlan.h"
#include "StepProgress.h"

#include "AppFolder.h"
#include "Catalogue.h"
#include "ListingQuery.h"
#include "ListingReader.h"
#include "ReservedNames.h"
#include "Selection.h"
#include "StoredNames.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

namespace {

// What the worker read of the listing, handed to the page when it is done.
struct ListingRead
{
    // The worker lambda fills this and the completion lambda reads it; both hold the same shared
    // pointer.
    QString path;
    // Rom names in the listing's order.
    QStringList names;
    // Each rom name maps to its parent, and a game with no cloneOf maps to itself: sf2ce with
    // cloneOf sf2 gives sf2ce→sf2, and sf2 gives sf2→sf2.
    QHash<QString, QString> parentOf;
};

// Which listing the page asks for: the program and its option, or the file.
QString listingKey(const SetupPlan &plan)
{
    // The key changes whenever the program, its option or the file changes, which makes
    // readListing read again; the newline keeps program and option apart. While askProgram is set,
    // the listing file plays no part.
    return plan.askProgram ? plan.program + u'\n' + plan.listingOption : plan.listingFile;
}

} // namespace

GamesChoicePage::GamesChoicePage(const catalogue::AppFolder &app, SetupPlan &plan, QWidget *parent)
    : QWizardPage(parent), m_app(app), m_plan(plan)
{
    // Widgets are built first, because connectLayout connects to the pointers createLayout sets.
    createLayout();
    connectLayout();
}

void GamesChoicePage::createLayout()
{
    setObjectName(QStringLiteral("SetupGamesPage"));
    setTitle(QStringLiteral("Which games"));
    setSubTitle(QStringLiteral("Choose the games of the emulator's list that become a category of yours."));

    m_step = new StepProgress(this);
    m_byGenre = new QRadioButton(QStringLiteral("The games of a genre, from a genre file"), this);
    m_byGenre->setObjectName(QStringLiteral("SetupByGenre"));
    // By genre starts checked and the genre box starts with Fighter typed, so suggestedCategory
    // has a name before anything is chosen.
    m_byGenre->setChecked(true);
    m_genreFile = new QLineEdit(this);
    m_genreFile->setObjectName(QStringLiteral("SetupGenreFile"));
    m_genreBrowse = new QPushButton(QStringLiteral("Browse\u2026"), this);
    m_genreBrowse->setObjectName(QStringLiteral("SetupGenreFileBrowse"));
    m_genre = new QComboBox(this);
    m_genre->setObjectName(QStringLiteral("SetupGenre"));
    m_genre->setEditable(true);
    // Typed genres are not added as items; recount reads the edit text as the genre.
    m_genre->setInsertPolicy(QComboBox::NoInsert);
    m_genre->setEditText(QStringLiteral("Fighter"));
    m_everything = new QRadioButton(QStringLiteral("Every game of the list"), this);
    m_everything->setObjectName(QStringLiteral("SetupEverything"));
    m_byRomList = new QRadioButton(QStringLiteral("The games of a list of rom names, one a line"), this);
    m_byRomList->setObjectName(QStringLiteral("SetupByRomList"));
    // The group makes the three choices exclusive, and connectLayout makes each button's toggled
    // signal drive recount.
    auto *choice = new QButtonGroup(this);
    for (QRadioButton *button : {m_byGenre, m_everything, m_byRomList})
        choice->addButton(button);
    m_romList = new QLineEdit(this);
    m_romList->setObjectName(QStringLiteral("SetupRomList"));
    m_romListBrowse = new QPushButton(QStringLiteral("Browse\u2026"), this);
    m_romListBrowse->setObjectName(QStringLiteral("SetupRomListBrowse"));
    m_category = new QLineEdit(this);
    m_category->setObjectName(QStringLiteral("SetupCategory"));
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("SetupChosenCount"));
    m_count->setWordWrap(true);
    QFont bold = m_count->font();
    bold.setBold(true);
    m_count->setFont(bold);

    auto *genreForm = new QFormLayout;
    genreForm->setContentsMargins(20, 0, 0, 0);
    genreForm->addRow(QStringLiteral("Genre file:"), setupBrowse::fieldRow(this, m_genreFile, m_genreBrowse));
    genreForm->addRow(QStringLiteral("Genre:"), m_genre);
    auto *listForm = new QFormLayout;
    listForm->setContentsMargins(20, 0, 0, 0);
    listForm->addRow(QStringLiteral("List:"), setupBrowse::fieldRow(this, m_romList, m_romListBrowse));
    auto *categoryForm = new QFormLayout;
    categoryForm->addRow(QStringLiteral("Category name:"), m_category);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_step);
    layout->addWidget(m_byGenre);
    layout->addLayout(genreForm);
    layout->addWidget(m_everything);
    layout->addWidget(m_byRomList);
    layout->addLayout(listForm);
    layout->addSpacing(8);
    layout->addLayout(categoryForm);
    layout->addWidget(m_count);
    layout->addStretch(1);
}

void GamesChoicePage::connectLayout()
{
    setupBrowse::attach(m_genreBrowse, m_genreFile, setupBrowse::Pick::File, QStringLiteral("A genre file"));
    setupBrowse::attach(m_romListBrowse, m_romList, setupBrowse::Pick::File,
                        QStringLiteral("A list of rom names"));
    // Typing or browsing a genre file selects the genre choice, reloads the genre list from that
    // file and recounts.
    connect(m_genreFile, &QLineEdit::textChanged, this, [this] {
        m_byGenre->setChecked(true);
        fillGenres();
        recount();
    });
    connect(m_romList, &QLineEdit::textChanged, this, [this] {
        m_byRomList->setChecked(true);
        recount();
    });
    connect(m_genre, &QComboBox::currentTextChanged, this, &GamesChoicePage::recount);
    for (QRadioButton *button : {m_byGenre, m_everything, m_byRomList}) {
        // Only the button turning on recounts, so one switch between choices counts once rather
        // than twice.
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                recount();
        });
    }
    // textEdited fires only for the person's typing, not for setText, so a name suggested by
    // recount never marks the category as named.
    connect(m_category, &QLineEdit::textEdited, this, [this] { m_categoryNamed = true; });
    connect(m_category, &QLineEdit::textChanged, this, &GamesChoicePage::recount);
    // Next follows the worker, because isComplete is false while it runs.
    connect(m_step, &StepProgress::runningChanged, this, &QWizardPage::completeChanged);
}

void GamesChoicePage::initializePage()
{
    // If the listing is cached the count shows at once; otherwise recount clears it, and the
    // worker's completion recounts.
    readListing();
    recount();
}

void GamesChoicePage::cleanupPage()
{
    // Back while the listing is read stops the reading; the choices made here stay.
    m_step->cancel();
}

void GamesChoicePage::readListing()
{
    // A listing already read for the same key is not read again, for example after going back and
    // forward without changing the emulator page.
    if (!m_plan.listingRead.isEmpty() && m_plan.listingRead == listingKey(m_plan)) {
        m_step->showStatus(
            QStringLiteral("The emulator's list has %1 games.").arg(m_plan.listedGames.size()));
        return;
    }
    // Cleared first, so that while the worker runs, or if it fails, recount and isComplete see no
    // listing.
    m_plan.listingRead.clear();
    m_plan.listedGames.clear();
    m_plan.parentOf.clear();
    // One scratch folder per plan: each ask writes listing.xml into it again, and the plan's
    // shared pointer keeps the folder while the plan holds it.
    if (m_plan.askProgram && !m_plan.scratch)
        m_plan.scratch = std::make_shared<QTemporaryDir>();
    // The worker gets a copy of the plan and a key taken now, so later changes on the page neither
    // reach it nor relabel what it read.
    const SetupPlan asked = m_plan;
    const QString key = listingKey(m_plan);
    auto read = std::make_shared<ListingRead>();
    const QString what = asked.askProgram ? QStringLiteral("Asking %1 for its list of games (%2)\u2026")
                                                .arg(QFileInfo(asked.program).fileName(), asked.listingOption)
                                          : QStringLiteral("Reading %1\u2026").arg(asked.listingFile);
    m_step->run(
        what,
        [asked, read](const importer::ProgressFunction &progress) {
            importer::ImportReport report;
            read->path = asked.listingFile;
            if (asked.askProgram) {
                read->path = asked.scratch->filePath(QStringLiteral("listing.xml"));
                importer::ListingQuery query;
                query.program = asked.program;
                query.option = asked.listingOption;
                query.outputFile = read->path;
                if (!importer::queryListing(query, progress, report.error, report.cancelled))
                    return report;
            }
            QFile file(read->path);
            if (!file.open(QIODevice::ReadOnly)) {
                report.error = QStringLiteral("%1: %2").arg(read->path, file.errorString());
                return report;
            }
            const qint64 size = file.size();
            importer::ListingReader reader;
            // The reader's own total is ignored; progress is reported against the file size taken
            // before reading.
            reader.setProgress([&](qint64 done, qint64) { return progress(done, size); });
            if (!reader.read(file, [&](const importer::ListedGame &game) {
                    read->names.append(game.name);
                    read->parentOf.insert(game.name, game.cloneOf.isEmpty() ? game.name : game.cloneOf);
                })) {
                report.cancelled = reader.cancelled();
                report.error = reader.error();
                return report;
            }
            report.ok = true;
            return report;
        },
        [this, read, key](const importer::ImportReport &report) {
            if (!report.ok) {
                if (!report.cancelled)
                    m_step->showStatus(QStringLiteral("Could not read the emulator's list of games: %1. Go "
                                                      "back to choose a listing file instead.")
                                           .arg(report.error));
                return;
            }
            // The key taken at the start marks this listing as read for readListing's cache check.
            m_plan.listingRead = key;
            m_plan.listingPath = read->path;
            m_plan.listedGames = read->names;
            m_plan.parentOf = read->parentOf;
            m_step->showStatus(
                QStringLiteral("The emulator's list has %1 games.").arg(m_plan.listedGames.size()));
            // Recounts now that listedGames is filled; until this point the count stayed empty.
            recount();
        });
}

void GamesChoicePage::fillGenres()
{
    // If the path cannot be opened, the genre list stays as it was.
    QFile file(m_genreFile->text().trimmed());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QStringList tops;
    QStringList all;
    for (const auto &genre : importer::listGenres(file)) {
        // Top-level genres come first, each once, then the full names of sub-genres. For example,
        // genres Fighter and Fighter/Versus give the items Fighter, Fighter/Versus.
        const QString top = genre.first.section(u'/', 0, 0).trimmed();
        if (!tops.contains(top))
            tops.append(top);
        if (genre.first != top)
            all.append(genre.first);
    }
    const QString typed = m_genre->currentText();
    // Signals are blocked so that clearing and refilling don't fire currentTextChanged and recount
    // with a passing empty text; the typed genre is put back afterwards.
    const QSignalBlocker blocker(m_genre);
    m_genre->clear();
    m_genre->addItems(tops + all);
    m_genre->setEditText(typed);
}

QString GamesChoicePage::suggestedCategory() const
{
    // Every game takes the emulator type. A rom list takes the file name without its last suffix,
    // so shmups.v2.txt gives shmups.v2. A genre takes its top level, so Fighter/Versus gives
    // Fighter.
    if (m_everything->isChecked())
        return m_plan.emuType;
    if (m_byRomList->isChecked())
        return QFileInfo(m_romList->text().trimmed()).completeBaseName();
    return m_genre->currentText().section(u'/', 0, 0).trimmed();
}

void GamesChoicePage::recount()
{
    // Until the person types a name, the name follows the choice; the blocker keeps this setText
    // from calling recount again through textChanged.
    if (!m_categoryNamed) {
        const QSignalBlocker blocker(m_category);
        m_category->setText(suggestedCategory());
    }
    importer::GameChoice choice;
    if (m_everything->isChecked())
        choice = importer::GameChoice::everything();
    else if (m_byRomList->isChecked())
        choice = importer::GameChoice::byRomList(m_romList->text().trimmed());
    else
        choice =
            importer::GameChoice::byGenre(m_genreFile->text().trimmed(), m_genre->currentText().trimmed());
    // The plan's choice and chosen games are rewritten on every call, and chosenGames stays empty
    // unless the count below succeeds.
    m_plan.choice = choice;
    m_plan.chosenGames.clear();

    // The name is checked as every file will hold it, by the rule the importer applies when it writes.
    const QString typed = m_category->text().trimmed();
    const catalogue::StoredName category = catalogue::storedCategoryName(typed);
    QString categoryProblem;
    // The checks stop at the first problem, in this order: empty or not a value the catalogue
    // accepts, a reserved name, the stored name's own check, then an existing category with that
    // stored name.
    if (typed.isEmpty() || !catalogue::isSafeValue(typed))
        categoryProblem = QStringLiteral("Give the category a name that can name a file.");
    else if (catalogue::isReservedCategoryName(category.name))
        categoryProblem =
            QStringLiteral("%1 is a list tovra makes itself: give the category another name.").arg(typed);
    else if (!category.checked)
        categoryProblem = category.checked.message() + u'.';
    else if (!m_app.find(catalogue::categoryPath(category.name)).isEmpty())
        categoryProblem =
            QStringLiteral("You have a category %1 already: give this one another name.").arg(category.name);
    // Only the problems above block Next. A name that storing changes is still accepted, and the
    // note saying how it changes is shown with the count.
    m_categoryOk = categoryProblem.isEmpty();
    if (m_categoryOk && category.changed)
        categoryProblem = category.note(QStringLiteral("The category %1").arg(typed)) + u'.';

    // With no listing there is nothing to count, and isComplete stays false because listingRead is
    // empty.
    if (m_plan.listingRead.isEmpty()) {
        m_count->clear();
        Q_EMIT completeChanged();
        return;
    }
    // A genre choice needs a genre file, and a rom-list choice needs a list file, before
    // chooseGames is called; every game needs nothing.
    const bool complete = (choice.by != importer::GameChoice::By::Genre || !choice.genreFile.isEmpty()) &&
                          (choice.by != importer::GameChoice::By::Names || !choice.romListFile.isEmpty());
    const importer::ChosenGames chosen = complete ? importer::chooseGames(choice) : importer::ChosenGames{};
    if (!complete) {
        m_count->setText(choice.by == importer::GameChoice::By::Genre
                             ? QStringLiteral("Choose a genre file, or another way of choosing.")
                             : QStringLiteral("Choose a list of rom names, or another way of choosing."));
    } else if (!chosen.ok()) {
        m_count->setText(chosen.error);
    } else {
        // Walking the listing keeps chosenGames in listing order and holding only listed games:
        // listing a, b, c with a chosen set {c, a, z} gives a, c and the text "2 of the 3 games".
        for (const QString &name : std::as_const(m_plan.listedGames)) {
            if (chosen.contains(name))
                m_plan.chosenGames.append(name);
        }
        m_count->setText(QStringLiteral("%1 of the %2 games of the list chosen.")
                             .arg(m_plan.chosenGames.size())
                             .arg(m_plan.listedGames.size()) +
                         (categoryProblem.isEmpty() ? QString() : u' ' + categoryProblem));
    }
    Q_EMIT completeChanged();
}

bool GamesChoicePage::isComplete() const
{
    // Next needs the worker stopped, a listing in, at least one chosen game and an accepted
    // category name.
    return !m_step->isRunning() && !m_plan.listingRead.isEmpty() && !m_plan.chosenGames.isEmpty() &&
           m_categoryOk;
}

bool GamesChoicePage::validatePage()
{
    // The rest of the assistant knows the category by the name its files hold.
    m_plan.category = catalogue::storedCategoryName(m_category->text().trimmed()).name;
    // The name is stored before the check, so it is rewritten even when Next is refused.
    return isComplete();
}
