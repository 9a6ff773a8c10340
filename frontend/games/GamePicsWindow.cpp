#include "GamePicsWindow.h"

#include "AppFolder.h"
#include "Catalogue.h"
#include "Controls.h"
#include "FileViewer.h"
#include "FrontendHub.h"
#include "GamesPage.h"
#include "LogCategories.h"
#include "Twips.h"
#include "WindowState.h"

#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace {

struct PictureButton
{
    const char *name;
    const char *caption;
    catalogue::MediaKind media;
    int left;
};

const PictureButton pictureButtons[GamePicsWindow::KindCount] = {
    {"Command1", "Cabinet", catalogue::MediaKind::Cabinets, 240},
    {"Command2", "Control Pnl", catalogue::MediaKind::ControlPanels, 1440},
    {"Command3", "Flyer", catalogue::MediaKind::Flyers, 2640},
    {"Command4", "Marquee", catalogue::MediaKind::Marquees, 3840},
};

// The design's client area, and the frame around it that its resize rule counts in: the rule works
// on the outer size, and measuring the frame of whatever window manager runs us would move the
// buttons away from their designed places.
constexpr int ClientWidth = 7305;
constexpr int ClientHeight = 5610;
constexpr int FrameWidth = 120;
constexpr int FrameHeight = 405;

constexpr int pixelsToTwips(int pixels)
{
    return pixels * 15;
}

} // namespace

catalogue::MediaKind GamePicsWindow::mediaKind(Kind kind)
{
    return pictureButtons[kind].media;
}

GamePicsWindow::GamePicsWindow(FrontendHub &hub, GamesPage &page)
    : QWidget(&page, Qt::Window), m_hub(hub), m_page(page)
{
    setObjectName(QStringLiteral("GamePics"));
    // Closing this window only hides it; it must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    createLayout();
    connectLayout();
}

void GamePicsWindow::createLayout()
{
    setWindowTitle(QStringLiteral("Pics"));
    resize(twips(ClientWidth), twips(ClientHeight));

    m_viewer = new FileViewer(this);
    m_viewer->setObjectName(QStringLiteral("WebBrowser1"));
    placeTwips(m_viewer, 120, 120, 7095, 4335);
    m_viewer->hide();

    for (int k = 0; k < KindCount; ++k) {
        const PictureButton &b = pictureButtons[k];
        m_buttons[k] = controls::button(this, QString::fromLatin1(b.name), QString::fromLatin1(b.caption),
                                        b.left, 4800, 975, 375);
        m_buttons[k]->setEnabled(false);
    }
    layOut();
}

void GamePicsWindow::connectLayout()
{
    for (int k = 0; k < KindCount; ++k)
        connect(m_buttons[k], &QPushButton::clicked, this, [this, k] { showPicture(Kind(k)); });
}

void GamePicsWindow::disableButtons()
{
    for (QPushButton *button : m_buttons)
        button->setEnabled(false);
}

void GamePicsWindow::enableButton(Kind kind)
{
    m_buttons[kind]->setEnabled(true);
}

void GamePicsWindow::setGameIcon(const QString &iconFile)
{
    if (iconFile.isEmpty()) {
        setWindowIcon(QIcon());
        unsetCursor();
        return;
    }
    setWindowIcon(QIcon(iconFile));
    const QPixmap pointer(iconFile);
    if (pointer.isNull()) {
        qCWarning(lcGames).noquote()
            << QStringLiteral("The icon \"%1\" cannot be read").arg(QDir::toNativeSeparators(iconFile));
        unsetCursor();
    } else
        setCursor(QCursor(pointer));
}

void GamePicsWindow::open()
{
    if (!m_placed && parentWidget()) {
        // The first opening stands centred over the main window; later ones keep where the user put it.
        const QWidget *main = parentWidget()->window();
        move(main->frameGeometry().center() - QPoint(width() / 2, height() / 2));
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void GamePicsWindow::showPicture(Kind kind)
{
    const catalogue::AppFolder &app = m_hub.app();
    const QString folder = catalogue::pictureFolder(app, m_hub.state().pictureFolderOverride);
    // The rom name as the box shows it: a name typed there is looked up too, in each format the
    // kind may come in. The button is enabled only when the game details found a file; one deleted
    // since is shown the way the viewer shows any missing file.
    const QString target =
        catalogue::pictureFolderMediaPath(app, folder, mediaKind(kind), m_page.typedRomName());
    m_viewer->openFile(target);
    if (!m_viewer->isShowingPicture()) {
        qCWarning(lcGames).noquote()
            << QStringLiteral("The picture \"%1\" cannot be shown").arg(QDir::toNativeSeparators(target));
    }
    m_viewer->show();
}

void GamePicsWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void GamePicsWindow::layOut()
{
    const int outerWidth = pixelsToTwips(width()) + FrameWidth;
    const int outerHeight = pixelsToTwips(height()) + FrameHeight;
    const int buttonTop = twips(outerHeight - 1215);
    for (QPushButton *button : m_buttons)
        button->move(button->x(), std::max(0, buttonTop));
    // Too small a window leaves the viewer empty rather than giving it a negative size.
    m_viewer->resize(std::max(0, twips(outerWidth - 330)), std::max(0, twips(outerHeight - 1560)));
}

void GamePicsWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes it, as it closes any small window of the desktop.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
