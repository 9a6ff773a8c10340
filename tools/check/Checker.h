#pragma once

#include "Finding.h"
#include "MediaIndex.h"
#include "RecordFile.h"

#include "AppFolder.h"
#include "MediaKinds.h"

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <QStringView>

#include <array>

Q_DECLARE_LOGGING_CATEGORY(lcCheck)

namespace check {

struct CheckCounts
{
    int categories = 0;
    int games = 0;
    int characters = 0;
    int moves = 0;
    int files = 0; // catalogue and media files looked at
};

// Reads a whole application folder and reports what an author got wrong, one finding per fault,
// with the file and line to fix. The checks follow the programs' own rules (exact names, file
// names whose case is ignored, the move-to-game rule), so a catalogue without errors reads in the
// programs as its author meant.
class Checker
{
public:
    explicit Checker(const QString &root);

    // False when the folder is no application folder (no such folder, no data\cats.txt).
    bool run();
    QString failure() const { return m_failure; }

    const Findings &findings() const { return m_findings; }
    const CheckCounts &counts() const { return m_counts; }
    int errorCount() const;
    int warningCount() const;

private:
    struct Game
    {
        int file = 0;
        int line = 0;
        QStringView title;
        QStringView rom;
        QStringView parent;
        QStringView emuType;
        std::array<QStringView, 15> homes;
    };
    struct Character
    {
        int file = 0;
        int line = 0;
        QStringView name;
        QStringView stem;
        std::array<QStringView, 20> slots;
    };

    // Records and lists (Checker.cpp).
    bool readLists();
    void readCategories();
    void checkGames();
    void checkCharacters();
    void checkMoves(const Character &character, const QSet<QStringView> &rosterSlots);
    bool slotNamesGame(QStringView slot) const;
    bool gameOfRoster(QStringView slot, const QSet<QStringView> &rosterSlots) const;
    // Media and rich text (CheckerMedia.cpp).
    void indexFolders();
    void checkGameMedia(const Game &game, QSet<QStringView> &parentsDone);
    void checkCharacterMedia(const Character &character, const QSet<QStringView> &parents);
    void checkStageLists();
    void checkRichText();
    void reportUnnamed();
    // Looks a file up for the record at file:line, reporting a spelling that differs only by case.
    MediaIndex::Hit look(int folder, const QString &name, const QString &file, int line);

    void add(Severity severity, const char *kind, const QString &file, int line, const QString &message);
    const QString &pathOf(int file) const { return m_files.at(file).path; }
    // Reads a file found by the index as records; its index in m_files, or -1.
    int readFile(const MediaIndex::Hit &hit, int fieldCount, QStringView what);

    catalogue::AppFolder m_app;
    MediaIndex m_media;
    QString m_failure;
    Findings m_findings;
    CheckCounts m_counts;
    QList<RecordFile> m_files;

    bool m_haveEmuTypes = false; // data\emutype.txt was read; an empty list makes every type unknown
    QSet<QStringView> m_emuTypes;
    QSet<QStringView> m_homeSystems;
    QList<QStringView> m_categories;
    QList<Game> m_games;
    QList<Character> m_characters;
    QSet<QStringView> m_parents;
    QHash<QStringView, int> m_romGames; // rom name -> the first game of that name
    QSet<QString> m_caseReported;
    QHash<QString, QSet<QString>> m_stageLists; // stage list on disk -> the parents it is read for

    // Folder handles of m_media.
    int m_data = -1, m_rosters = -1, m_moves = -1, m_biogs = -1, m_plots = -1, m_tips = -1;
    int m_screens = -1, m_titles = -1, m_ingame = -1, m_stages = -1, m_pics = -1, m_anims = -1, m_sounds = -1;
    // The folders below the picture folder (extra pictures and icons), each with its kind.
    QList<std::pair<int, const catalogue::MediaKindInfo *>> m_pictureFolderKinds;
    int m_skins = -1, m_videos = -1;
};

} // namespace check
