#pragma once

#include "AppFolder.h"

#include <QWidget>

// karnoz's one window, in which catalogue authors write move lists and biographies.
class EditorWindow : public QWidget
{
    Q_OBJECT
public:
    explicit EditorWindow(const QString &appFolder, QWidget *parent = nullptr);

    const catalogue::AppFolder &app() const { return m_app; }

private:
    catalogue::AppFolder m_app;
};
