/*
 * Reads the stored skin choice and dresses the main window with it. applySkin plays the default
 * intro when there is no choice or the choice is (Default). Otherwise dressWindow plays the skin's
 * intro or a sound, sets the logo's visibility, colours the captions and puts each found picture
 * on its control. Controls are looked up by objectName in the window each time. A missing control,
 * file or colour is skipped or logged, never created.
 */
#include "SkinSetup.h"

#include "AppFolder.h"
#include "AudioPlayer.h"
#include "Catalogue.h"
#include "Controls.h"
#include "FileViewer.h"
#include "FrontendHub.h"
#include "LogCategories.h"
#include "SkinColours.h"
#include "WindowState.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>

namespace {

// The captions and values that stand directly on the page backgrounds.
const char *const colouredLabels[] = {
    "Label56", "Label57", "Label2",  "Label6",  "Label19", "Label18", "Label20", "Label7",      "Label37",
    "Label38", "Label36", "label3",  "Label4",  "Label21", "Label49", "Label50", "Label27",     "Label28",
    "Label29", "Label34", "Label55", "Label35", "Label22", "Label23", "Label5",  "PlayedLabel",
};

// Skin picture files and the controls they dress, in the order they are applied.
const struct
{
    const char *file;
    const char *control;
} skinPictures[] = {
    {"tovra.gif", "Image9"},
    {"games.gif", "Image10"},
    {"character.gif", "Image6"},
    {"stages.gif", "Image11"},
    {"playguide.gif", "Image12"},
    {"flash.gif", "Image13"},
    {"setup.gif", "Image8"},
    {"buttons.gif", "Image14"},
    {"tovrabtn.gif", "Command15"},
    {"gamesbtn.gif", "Command14"},
    {"characterbtn.gif", "Command13"},
    {"stagesbtn.gif", "Command9"},
    {"playguidebtn.gif", "Command10"},
    {"flashbtn.gif", "Command11"},
    {"setupbtn.gif", "Command12"},
    {"exitbtn.gif", "Command1"},
    {"applybtn.gif", "Command16"},
    {"savebtn.gif", "Command2"},
    {"saveasdefbtn.gif", "Command6"},
    {"launchbtn.gif", "Command3"},
    {"morepicsbtn.gif", "Command27"},
    {"showmebtn.gif", "Command26"},
    {"playguideselbtn.gif", "Command8"},
    {"stillbtn.gif", "Option3"},
    {"animbtn.gif", "Option1"},
    {"comicartbtn.gif", "Option2"},
    {"outfit1btn.gif", "Option4"},
    {"outfit2btn.gif", "Option5"},
    {"outfit3btn.gif", "Option6"},
    {"outfit4btn.gif", "Option7"},
    {"headshotbtn.gif", "Option8"},
    {"playbtn.gif", "Command17"},
    {"stopbtn.gif", "Command18"},
    {"adddirbtn.gif", "Command19"},
    {"clearbtn.gif", "Command20"},
    {"searchbtn.gif", "Command21"},
    {"showallbtn.gif", "Check1"},
};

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

SkinSetup::SkinSetup(FrontendHub &hub, QWidget *window) : m_hub(hub), m_window(window) {}

void SkinSetup::applySkin()
{
    const auto choice = catalogue::readSkinChoice(m_hub.app());
    // With no stored choice, or (Default), only the intro plays. The logo, captions and pictures
    // are left as they are.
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

    // With no intro.swf in the skin folder, the sound effect plays instead. That fallback also
    // runs when the skin name gives no folder.
    const QString intro = folder.isEmpty() ? QString() : app.find(folder + QStringLiteral("intro.swf"));
    if (!intro.isEmpty()) {
        playIntro(intro);
    } else if (const QString sound = app.find(u"soundfx\\intro.mp3"); !sound.isEmpty()) {
        m_hub.audio().play(sound, lcSkins);
    }

    if (folder.isEmpty()) {
        qCWarning(lcSkins).noquote() << QStringLiteral("The skin \"%1\" cannot be applied: its name is no "
                                                       "folder below skins")
                                            .arg(skin);
        return;
    }

    // There are three cases. A logo.txt whose first record is exactly off hides the logo. A
    // logo.txt with anything else leaves the logo as it is. No logo.txt shows it.
    if (app.exists(folder + QStringLiteral("logo.txt"))) {
        const auto logoSetting = catalogue::readNames(app, QString(folder + QStringLiteral("logo.txt")));
        if (!logoSetting.records.isEmpty() && logoSetting.records.first() == QLatin1String("off"))
            logo()->hide();
    } else {
        logo()->show();
    }

    // Only a field that names or encodes a colour recolours the captions. An empty field is passed
    // over silently, and any other is logged at info level.
    if (const auto textColour = skinTextColour(colour, m_window->palette()))
        colourCaptions(*textColour);
    else if (!colour.isEmpty()) // a skin chosen without a colour keeps the captions' own
        qCInfo(lcSkins).noquote()
            << QStringLiteral("The text colour \"%1\" is no colour: the captions keep theirs").arg(colour);
    // Pictures come last, after the logo and the caption colours.
    putPictures(folder);
}

void SkinSetup::colourCaptions(const QColor &colour)
{
    // Each name is looked up anew among all descendants; a label that is not there is skipped.
    for (const char *name : colouredLabels) {
        if (auto *label = m_window->findChild<QLabel *>(QString::fromLatin1(name))) {
            QPalette palette = label->palette();
            // The colour goes into the label's own foreground role, so a caption set to BrightText
            // gets it in that role.
            palette.setColor(label->foregroundRole(), colour);
            label->setPalette(palette);
        }
    }
}

void SkinSetup::putPictures(const QString &folder)
{
    const catalogue::AppFolder &app = m_hub.app();
    for (const auto &picture : skinPictures) {
        const QString file = app.find(folder + QString::fromLatin1(picture.file));
        // A picture missing from the skin folder leaves its control unchanged, with no warning.
        if (file.isEmpty())
            continue;
        const QPixmap pixmap(file);
        QWidget *control = m_window->findChild<QWidget *>(QString::fromLatin1(picture.control));
        // A picture that does not load leaves its control as it was.
        if (pixmap.isNull()) {
            qCWarning(lcSkins).noquote() << QStringLiteral("The skin picture \"%1\" cannot be read")
                                                .arg(QDir::toNativeSeparators(file));
        } else if (control) {
            // A picture that loads but whose control is not in the window is dropped silently.
            putPicture(control, pixmap);
        }
    }
}

void SkinSetup::playDefaultIntro()
{
    // The path is the window state's app folder followed by flash\intro.swf. When find returns
    // nothing, no intro plays.
    const QString intro = m_hub.app().find(m_hub.state().appFolder + QStringLiteral("flash\\intro.swf"));
    if (!intro.isEmpty())
        playIntro(intro);
}

void SkinSetup::playIntro(const QString &file)
{
    FileViewer *viewer = introViewer();
    viewer->openFile(file);
    viewer->show();
    viewer->play();
}

FileViewer *SkinSetup::introViewer() const
{
    // The game pictures window has a viewer of the same name; the intro's stands in this window itself.
    for (FileViewer *viewer : m_window->findChildren<FileViewer *>(QStringLiteral("WebBrowser1"))) {
        // Only a viewer whose top-level window is this window counts. With none, the assertion
        // fires in debug builds and null is returned.
        if (viewer->window() == m_window)
            return viewer;
    }
    Q_ASSERT_X(false, "SkinSetup", "the window has no intro viewer");
    return nullptr;
}

QLabel *SkinSetup::logo() const
{
    auto *logo = m_window->findChild<QLabel *>(QStringLiteral("Image5"));
    // The logo is the first QLabel named Image5 among all descendants. The assertion checks in
    // debug builds that the window has one.
    Q_ASSERT(logo);
    return logo;
}
