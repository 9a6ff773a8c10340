#include "FlashPage.h"

#include "AppFolder.h"
#include "BuiltInArt.h"
#include "EntryPicks.h"
#include "FileViewer.h"
#include "FrontendHub.h"
#include "ListFill.h"
#include "Twips.h"
#include "WindowState.h"
#include "Controls.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

FlashPage::FlashPage(FrontendHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    m_image13 = controls::picture(this, QStringLiteral("Image13"), 0, 840, 9480, 7110, false, false);
    m_image13->setPixmap(builtInArt::pageBackground(5, tr("Flash")));
    m_shockwaveFlash1 = new FileViewer(this);
    m_shockwaveFlash1->setObjectName(QStringLiteral("ShockwaveFlash1"));
    placeTwips(m_shockwaveFlash1, 480, 1320, 7815, 4575);
    m_shockwaveFlash1->hide();
    m_file2 = controls::list(this, QStringLiteral("File2"), 600, 6120, 1575, 1065);
    m_command17 =
        controls::button(this, QStringLiteral("Command17"), QStringLiteral("Play"), 2760, 6480, 975, 615);
    m_command17->setEnabled(false);
    m_command18 =
        controls::button(this, QStringLiteral("Command18"), QStringLiteral("Stop"), 4200, 6480, 975, 615);

    EntryPicks::onPicked(m_file2, this, [this](const QListWidgetItem *) { m_command17->setEnabled(true); });
    EntryPicks::onActivated(m_file2, this, [this](const QListWidgetItem *) { play(); });
    connect(m_command17, &QPushButton::clicked, this, &FlashPage::play);
    connect(m_command18, &QPushButton::clicked, this, &FlashPage::stop);
}

void FlashPage::setFolder(const QString &folder)
{
    QStringList names;
    const QString real = m_hub.app().find(folder);
    if (!real.isEmpty())
        names = QDir(real).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    // A file list shows names in the file system's order; sorting keeps it stable across systems.
    setSortedEntries(m_file2, names);
}

void FlashPage::play()
{
    QListWidgetItem *item = m_file2->currentItem();
    if (!item)
        return;
    m_shockwaveFlash1->unload();
    m_shockwaveFlash1->show();
    const QString name = item->text();
    const QString path = m_hub.app().find(m_hub.state().appFolder + QStringLiteral("flash\\") + name);
    m_shockwaveFlash1->openFile(path);
    m_shockwaveFlash1->play();
}

void FlashPage::stop()
{
    m_shockwaveFlash1->stop();
    m_shockwaveFlash1->hide();
    m_shockwaveFlash1->unload();
}
