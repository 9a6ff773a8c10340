/*
 * Lets the user edit the display preferences: load fills the controls from the settings passed in,
 * chosen reads them back, and a save writes them to the app folder and emits saved. OK saves and
 * closes, but stays open with a warning if the write fails. The Import and Set-up buttons close
 * the dialog, saving only changed choices, before asking for their own windows. The dialog deletes
 * itself once it is closed.
 */
#include "PreferencesDialog.h"

#include "LogCategories.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

PreferencesDialog::PreferencesDialog(const catalogue::AppFolder &app, const DisplaySettings &current,
                                     QWidget *parent)
    : QDialog(parent), m_app(app)
{
    createLayout();
    load(current);
    connectLayout();
}

void PreferencesDialog::createLayout()
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    // The dialog is deleted once it closes, whichever way it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    m_restore = new QCheckBox(QStringLiteral("Start where I left off (page, list and game)"), this);
    m_restore->setObjectName(QStringLiteral("RestoreSession"));
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("Zoom"));
    for (int percent : DisplaySettings::zoomSteps())
        m_zoom->addItem(QStringLiteral("%1 %").arg(percent), percent);
    m_fullScreen = new QCheckBox(QStringLiteral("Full screen (F11)"), this);
    m_fullScreen->setObjectName(QStringLiteral("FullScreen"));
    m_videoSnaps = new QComboBox(this);
    m_videoSnaps->setObjectName(QStringLiteral("VideoSnaps"));
    // In the order of DisplaySettings::VideoSnaps.
    m_videoSnaps->addItems({QStringLiteral("off"), QStringLiteral("muted"), QStringLiteral("with sound")});
    // Qt's scale is set once, before the window exists; the note stands where the zoom is chosen.
    auto *zoomNote = new QLabel(QStringLiteral("takes effect when tovra starts again"), this);
    zoomNote->setObjectName(QStringLiteral("ZoomNote"));
    // Full screen itself comes and goes at once; its scale, like the zoom, waits for the next start.
    auto *note =
        new QLabel(QStringLiteral("Full screen is scaled to fit the screen from the next start on."), this);
    m_importButton = new QPushButton(QStringLiteral("Import from your collection\u2026"), this);
    m_importButton->setObjectName(QStringLiteral("OpenImport"));
    // Without auto-default, focusing this button does not make it the one Enter presses.
    m_importButton->setAutoDefault(false);
    m_setupButton = new QPushButton(QStringLiteral("Set-up assistant\u2026"), this);
    m_setupButton->setObjectName(QStringLiteral("OpenSetup"));
    m_setupButton->setAutoDefault(false);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("Buttons"));

    auto *form = new QFormLayout;
    form->addRow(m_restore);
    auto *zoomRow = new QHBoxLayout;
    zoomRow->addWidget(m_zoom);
    zoomRow->addWidget(zoomNote);
    zoomRow->addStretch();
    form->addRow(QStringLiteral("Zoom:"), zoomRow);
    form->addRow(m_fullScreen);
    form->addRow(QStringLiteral("Video snaps:"), m_videoSnaps);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    auto *collection = new QHBoxLayout;
    collection->addWidget(m_setupButton);
    collection->addWidget(m_importButton);
    collection->addStretch();
    layout->addLayout(collection);
    layout->addWidget(m_buttons);
}

void PreferencesDialog::load(const DisplaySettings &current)
{
    // Signals stay blocked while the controls are set, so setting them emits no change signals.
    const QSignalBlocker blockRestore(m_restore);
    const QSignalBlocker blockZoom(m_zoom);
    const QSignalBlocker blockFullScreen(m_fullScreen);
    const QSignalBlocker blockVideoSnaps(m_videoSnaps);
    // Kept to tell, on Import or Set-up, whether anything changed.
    m_loaded = current;
    m_restore->setChecked(current.restoreSession);
    // findData gives -1 for a percentage not in the list; the first step, 100 %, is shown instead.
    m_zoom->setCurrentIndex(std::max(0, m_zoom->findData(current.zoomPercent)));
    m_fullScreen->setChecked(current.fullScreen);
    // The index matches the enum because the items were added in VideoSnaps order.
    m_videoSnaps->setCurrentIndex(int(current.videoSnaps));
}

void PreferencesDialog::connectLayout()
{
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
    // The signal goes out only after the dialog has closed; a failed save keeps the dialog open
    // and sends nothing.
    connect(m_importButton, &QPushButton::clicked, this, [this] {
        if (closeKeepingChoices())
            Q_EMIT importAsked();
    });
    connect(m_setupButton, &QPushButton::clicked, this, [this] {
        if (closeKeepingChoices())
            Q_EMIT setupAsked();
    });
}

DisplaySettings PreferencesDialog::chosen() const
{
    // All four fields are set from the controls, so none of the defaults remains.
    DisplaySettings settings;
    settings.restoreSession = m_restore->isChecked();
    settings.zoomPercent = m_zoom->currentData().toInt();
    settings.fullScreen = m_fullScreen->isChecked();
    settings.videoSnaps = DisplaySettings::VideoSnaps(m_videoSnaps->currentIndex());
    return settings;
}

void PreferencesDialog::accept()
{
    if (saveChosen())
        QDialog::accept();
}

bool PreferencesDialog::saveChosen()
{
    const DisplaySettings settings = chosen();
    // A failed write leaves the dialog open; the warning opens window-modal without blocking and
    // deletes itself on closing.
    if (const catalogue::Result written = settings.write(m_app); !written) {
        qCWarning(lcPrefs).noquote() << QStringLiteral("The preferences could not be saved to \"%1\": %2")
                                            .arg(DisplaySettings::Path, written.message());
        auto *failure = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("Preferences"),
            QStringLiteral("Could not save %1: %2").arg(DisplaySettings::Path, written.message()),
            QMessageBox::Ok, this);
        failure->setObjectName(QStringLiteral("SaveFailed"));
        failure->setAttribute(Qt::WA_DeleteOnClose);
        failure->open();
        return false;
    }
    // saved is emitted only for a written file, with exactly what was written.
    Q_EMIT saved(settings);
    return true;
}

bool PreferencesDialog::closeKeepingChoices()
{
    // Unchanged choices need no save, so a cfg folder that cannot be written never bars the way.
    if (chosen() == m_loaded) {
        // Unchanged choices close as a cancel, so no saved signal is sent.
        QDialog::reject();
        return true;
    }
    if (!saveChosen())
        return false;
    // Changed choices close as an accept, after a saved signal.
    QDialog::accept();
    return true;
}
