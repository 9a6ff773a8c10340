#pragma once

#include "MediaKinds.h"

#include <QWidget>

#include <array>

class FileViewer;
class FrontendHub;
class GamesPage;
class QPushButton;

// The extra pictures window: a game's cabinet, control panel, flyer and marquee, one at a time.
// The game details decide which of its buttons work and which icon it wears; the window itself only
// opens the picture of a pressed button.
class GamePicsWindow : public QWidget
{
    Q_OBJECT
public:
    enum Kind
    {
        Cabinet = 0,
        ControlPanel,
        Flyer,
        Marquee
    };
    static constexpr int KindCount = 4;

    // The kind of media file a button shows.
    static catalogue::MediaKind mediaKind(Kind kind);

    // A window of its own, owned by `page`.
    GamePicsWindow(FrontendHub &hub, GamesPage &page);

    void disableButtons();
    void enableButton(Kind kind);
    // The game's icon as the window icon and the mouse pointer; an empty path takes both away.
    void setGameIcon(const QString &iconFile);
    // Shows the window without making it modal, or brings it to the front when it is open already.
    void open();
    // Opens the picture of `kind` of the rom name on the Games tab, as typed there, in the viewer.
    void showPicture(Kind kind);

    QPushButton *button(Kind kind) const { return m_buttons[kind]; }
    FileViewer *viewer() const { return m_viewer; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createLayout();
    void connectLayout();
    void layOut();

    FrontendHub &m_hub;
    const GamesPage &m_page;
    FileViewer *m_viewer = nullptr;
    std::array<QPushButton *, KindCount> m_buttons{};
    bool m_placed = false;
};
