#pragma once

#include <QString>

class FrontendHub;
class QWidget;

// Applies the stored skin choice to the main window: intro, logo, caption colour and pictures.
// A skin only ever sets things; choosing another one takes effect fully at the next start.
class SkinSetup
{
public:
    SkinSetup(FrontendHub &hub, QWidget *window);

    void applySkin();

private:
    void applySkin(const QString &skin, const QString &colour);
    void playDefaultIntro();

    FrontendHub &m_hub;
    QWidget *m_window;
};
