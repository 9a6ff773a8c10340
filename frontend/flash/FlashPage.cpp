/*
 * Builds the Flash tab from controls placed by twips, fills its file list from a folder and drives
 * the FileViewer that plays a movie. The viewer starts hidden. Picking an entry enables Play, and
 * activating an entry plays it at once. Play unloads any earlier movie, shows the viewer and opens
 * the picked name from the flash folder. Stop and leaving the tab stop, hide and unload the
 * viewer.
 */
#include "FlashPage.h"

#include "AppFolder.h"
#include "BuiltInArt.h"
#include "CataloguePaths.h"
#include "Controls.h"
#include "EntryPicks.h"
#include "FileViewer.h"
#include "FrontendHub.h"
#include "ListFill.h"
#include "LogCategories.h"
#include "Twips.h"

#include <QDir>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

FlashPage::FlashPage(FrontendHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    m_background = controls::picture(this, QStringLiteral("Image13"), 0, 840, 9480, 7110, false, false);
    builtInArt::setPageBackground(m_background, 5, tr("Flash"));
    m_movieArea = new FileViewer(this);
    m_movieArea->setObjectName(QStringLiteral("ShockwaveFlash1"));
    placeTwips(m_movieArea, 480, 1320, 7815, 4575);
    m_movieArea->hide();
    m_fileList = controls::list(this, QStringLiteral("File2"), 600, 6120, 1575, 1065);
    m_playButton =
        controls::button(this, QStringLiteral("Command17"), QStringLiteral("Play"), 2760, 6480, 975, 615);
    // Play stays disabled until an entry is picked, since play() returns without a current item.
    m_playButton->setEnabled(false);
    m_stopButton =
        controls::button(this, QStringLiteral("Command18"), QStringLiteral("Stop"), 4200, 6480, 975, 615);

    EntryPicks::onPicked(m_fileList, this,
                         [this](const QListWidgetItem *) { m_playButton->setEnabled(true); });
    EntryPicks::onActivated(m_fileList, this, [this](const QListWidgetItem *) { play(); });
    connect(m_playButton, &QPushButton::clicked, this, &FlashPage::play);
    connect(m_stopButton, &QPushButton::clicked, this, &FlashPage::stop);
}

void FlashPage::setFolder(const QString &folder)
{
    QStringList names;
    // find answers empty for a folder that is not there; the list then gets no names and only the
    // debug log says why.
    const QString real = m_hub.app().find(folder);
    if (!real.isEmpty())
        names = QDir(real).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    else
        qCDebug(lcFlash).noquote() << QStringLiteral("No movie folder \"%1\"").arg(folder);
    // A file list shows names in the file system's order; sorting keeps it stable across systems.
    setSortedEntries(m_fileList, names);
}

void FlashPage::play()
{
    QListWidgetItem *item = m_fileList->currentItem();
    if (!item)
        return;
    // The earlier movie is dropped before the new file opens, so two are never loaded together.
    m_movieArea->unload();
    m_movieArea->show();
    const QString name = item->text();
    const QString path = m_hub.app().find(catalogue::joinName(catalogue::FlashFolder, {name}, u""));
    // The name comes from the list as it was filled, so the file may have gone since; the warning
    // records that.
    if (path.isEmpty())
        qCWarning(lcFlash).noquote() << QStringLiteral("The movie \"%1\" is no longer there").arg(name);
    m_movieArea->openFile(path);
    m_movieArea->play();
}

void FlashPage::stop()
{
    // Stop undoes Play in reverse: halt the movie, hide the viewer, then unload it.
    m_movieArea->stop();
    m_movieArea->hide();
    m_movieArea->unload();
}

void FlashPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Another tab chosen, not the window minimised: a movie left playing out of sight would keep the
    // web engine's processes, some hundreds of megabytes, for nothing the user sees.
    if (!event->spontaneous())
        stop();
}
