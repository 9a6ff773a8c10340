#include "SkinSetup.h"

#include "AppFolder.h"
#include "AudioPlayer.h"
#include "Catalogue.h"
#include "Controls.h"
#include "FileViewer.h"
#include "FrontendHub.h"
#include "LogCategories.h"
#include "SkinColours.h"
#include "SkinControls.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>

namespace {

using Role = SkinnedControl::Role;

// The file of the row of a role that has one row only (the logo, the intro).
QString fileOf(Role role)
{
    for (const SkinnedControl &row : skinnedControls()) {
        if (row.role == role)
            return QString::fromLatin1(row.file);
    }
    return {};
}

void putPicture(QWidget *control, const QPixmap &pixmap)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setPixmap(pixmap);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        // A graphical button shows its picture in place of its caption.
        controls::setPicture(button, pixmap);
    }
}

} // namespace

SkinSetup::SkinSetup(FrontendHub &hub, QWidget *window, FileViewer &introViewer)
    : m_hub(hub), m_window(window), m_introViewer(introViewer)
{
}

void SkinSetup::applySkin()
{
    const auto choice = catalogue::readSkinChoice(m_hub.app());
    if (!choice || choice->skin == QLatin1String("(Default)")) {
        playDefaultIntro();
        return;
    }
    dressWindow(choice->skin, choice->colour);
}

void SkinSetup::dressWindow(const QString &skin, const QString &colour)
{
    const catalogue::AppFolder &app = m_hub.app();
    // A skin name that would leave the skins folder names no skin; the pictures stay as they are.
    const QString folder = catalogue::skinFolder(skin);

    const QString intro = folder.isEmpty() ? QString() : app.find(folder + fileOf(Role::Intro));
    if (!intro.isEmpty()) {
        playIntro(intro);
    } else if (const QString sound = app.find(catalogue::IntroSoundPath); !sound.isEmpty()) {
        m_hub.audio().play(sound, lcSkins);
    }

    if (folder.isEmpty()) {
        qCWarning(lcSkins).noquote()
            << QStringLiteral("The skin \"%1\" cannot be applied: its name is no folder below %2")
                   .arg(skin, catalogue::SkinsFolder.chopped(1));
        return;
    }

    const QString logoSetting = folder + fileOf(Role::Logo);
    if (app.exists(logoSetting)) {
        const auto setting = catalogue::readNames(app, logoSetting);
        if (!setting.records.isEmpty() && setting.records.first() == QLatin1String("off"))
            showLogo(false);
    } else {
        showLogo(true);
    }

    if (const auto textColour = skinTextColour(colour, m_window->palette()))
        colourCaptions(*textColour);
    else if (!colour.isEmpty()) // a skin chosen without a colour keeps the captions' own
        qCInfo(lcSkins).noquote()
            << QStringLiteral("The text colour \"%1\" is no colour: the captions keep theirs").arg(colour);
    putPictures(folder);
}

void SkinSetup::colourCaptions(const QColor &colour)
{
    for (const SkinnedControl &row : skinnedControls()) {
        if (row.role != Role::Caption)
            continue;
        if (auto *label = qobject_cast<QLabel *>(findSkinnedControl(m_window, row))) {
            QPalette palette = label->palette();
            palette.setColor(label->foregroundRole(), colour);
            label->setPalette(palette);
        }
    }
}

void SkinSetup::putPictures(const QString &folder)
{
    const catalogue::AppFolder &app = m_hub.app();
    for (const SkinnedControl &row : skinnedControls()) {
        if (row.role != Role::Picture && row.role != Role::Button)
            continue;
        const QString file = app.find(folder + QString::fromLatin1(row.file));
        if (file.isEmpty())
            continue;
        const QPixmap pixmap(file);
        // A picture that does not load leaves its control as it was.
        if (pixmap.isNull()) {
            qCWarning(lcSkins).noquote() << QStringLiteral("The skin picture \"%1\" cannot be read")
                                                .arg(QDir::toNativeSeparators(file));
        } else if (QWidget *control = findSkinnedControl(m_window, row)) {
            putPicture(control, pixmap);
        }
    }
}

void SkinSetup::playDefaultIntro()
{
    const QString intro = m_hub.app().find(catalogue::IntroMoviePath);
    if (!intro.isEmpty())
        playIntro(intro);
}

void SkinSetup::playIntro(const QString &file)
{
    m_introViewer.openFile(file);
    m_introViewer.show();
    m_introViewer.play();
}

void SkinSetup::showLogo(bool shown)
{
    for (const SkinnedControl &row : skinnedControls()) {
        if (row.role != Role::Logo)
            continue;
        if (QWidget *logo = findSkinnedControl(m_window, row))
            logo->setVisible(shown);
    }
}
