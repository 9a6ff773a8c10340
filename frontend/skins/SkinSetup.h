#pragma once

#include <QString>

class FileViewer;
class QColor;
class FrontendHub;
class QLabel;
class QWidget;

// Applies the stored skin choice to the main window: intro, logo, caption colour and pictures.
// A skin only ever sets things; choosing another one takes effect fully at the next start.
// A skin names the controls it dresses by their objectNames, so every control is found in the
// window by that name, never through the page that owns it.
class SkinSetup
{
public:
    SkinSetup(FrontendHub &hub, QWidget *window);

    void SKINSETUP();

private:
    void dressWindow(const QString &skin, const QString &colour);
    void playDefaultIntro();
    void playIntro(const QString &file);
    void colourCaptions(const QColor &colour);
    void putPictures(const QString &folder);

    FileViewer *introViewer() const;
    QLabel *logo() const;

    FrontendHub &m_hub;
    QWidget *m_window;
};
