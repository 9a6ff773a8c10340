#pragma once

#include <QString>

class FileViewer;
class QColor;
class FrontendHub;
class QWidget;

// Applies the stored skin choice to the main window: intro, logo, caption colour and pictures.
// A skin only ever sets things; choosing another one takes effect fully at the next start.
// The controls a skin dresses are those of the table in SkinControls.h, each found in the window by
// its design name, never through the page that owns it; the intro viewer, always there, is handed in.
class SkinSetup
{
public:
    SkinSetup(FrontendHub &hub, QWidget *window, FileViewer &introViewer);

    void applySkin();

private:
    void dressWindow(const QString &skin, const QString &colour);
    void playDefaultIntro();
    void playIntro(const QString &file);
    void colourCaptions(const QColor &colour);
    void putPictures(const QString &folder);

    void showLogo(bool shown);

    FrontendHub &m_hub;
    QWidget *m_window;
    FileViewer &m_introViewer;
};
