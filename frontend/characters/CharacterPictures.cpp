#include "CharacterPictures.h"

#include "CharacterFiles.h"
#include "CharacterState.h"
#include "CharactersPage.h"
#include "FrontendHub.h"
#include "GifView.h"
#include "LogCategories.h"
#include "Twips.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace catalogue;

namespace {

constexpr int AnimOption = 1;
constexpr int OptionCount = 12;
// The numbered animations form a ring 0 to 20; the arrows are offered for 1 to 9 only.
constexpr int AnimationCount = 21;
constexpr int ArrowAnimationLast = 9;

constexpr int Baseline = 3975;
constexpr int CentreLine = 6127;
constexpr int TwipsPerPixel = 15;

// The picture role of each picture option; the options are numbered as on the tab, not in role order.
CharacterPicture pictureRole(int optionNumber)
{
    switch (optionNumber) {
    case 2:
        return CharacterPicture::ComicArt;
    case 3:
        return CharacterPicture::Still;
    case 8:
        return CharacterPicture::HeadShot;
    default:
        // Option4 to Option7 are outfits 1 to 4, Option9 to Option12 outfits 5 to 8.
        return outfit(optionNumber <= 7 ? optionNumber - 3 : optionNumber - 4);
    }
}

} // namespace

CharacterPictures::CharacterPictures(FrontendHub &hub, CharactersPage &page)
    : QObject(&page), m_hub(hub), m_page(page)
{
    for (int number = 1; number <= OptionCount; ++number)
        connect(m_page.option(number), &QRadioButton::clicked, this, [this, number] { showOption(number); });
    connect(m_page.nextButton(), &QPushButton::clicked, this, &CharacterPictures::nextAnimation);
    connect(m_page.previousButton(), &QPushButton::clicked, this, &CharacterPictures::previousAnimation);
    connect(m_page.showMeButton(), &QPushButton::clicked, this, &CharacterPictures::showMoveAnimation);
}

void CharacterPictures::characterShown()
{
    for (int number = 1; number <= OptionCount; ++number) {
        if (m_page.option(number)->isChecked()) {
            showOption(number);
            return;
        }
    }
}

void CharacterPictures::showOption(int number)
{
    if (number == AnimOption)
        showAnimation();
    else
        showPicture(number);
}

void CharacterPictures::showPicture(int optionNumber)
{
    setNumbers(QString());
    m_page.nextButton()->hide();
    m_page.previousButton()->hide();
    m_page.animationView()->hide();
    QLabel *picture = m_page.pictureBox();
    picture->show();
    const QString stem = m_page.state().characterStem;
    loadPicture(characterPicture(m_hub.app(), pictureRole(optionNumber), stem));
    place(picture, picture->size());
}

void CharacterPictures::showAnimation()
{
    CharacterState &state = m_page.state();
    const AppFolder &app = m_hub.app();
    QPushButton *next = m_page.nextButton();
    QPushButton *previous = m_page.previousButton();
    GifView *view = m_page.animationView();
    QLabel *picture = m_page.pictureBox();

    next->hide();
    previous->hide();
    view->setFile(QString());
    view->hide();
    picture->hide();
    // The old picture goes before the new file is read, which may take a moment.
    m_page.window()->repaint();

    for (int number = 1; number <= ArrowAnimationLast; ++number) {
        if (fileExists(app, animationPath(state.characterStem, number))) {
            next->show();
            previous->show();
            break;
        }
    }

    const QString name = joinName(AnimationsFolder, {state.animationShown}, u".gif");
    const QString file = name.isEmpty() ? QString() : app.find(name);
    if (!file.isEmpty()) {
        view->setFile(file);
        // The viewer knows its size only once playing; the still of the same file gives it now.
        loadPicture(name);
        place(view, picture->size());
        view->show();
        return;
    }
    picture->show();
    loadPicture(QString::fromUtf16(PlaceholderPicture));
    place(picture, picture->size());
    if (!next->isHidden())
        nextAnimation();
}

void CharacterPictures::nextAnimation()
{
    stepAnimation(1);
}

void CharacterPictures::previousAnimation()
{
    stepAnimation(-1);
}

void CharacterPictures::stepAnimation(int step)
{
    CharacterState &state = m_page.state();
    int number = state.animationNumber;
    // One turn of the ring at most: the files may have gone since the arrows were offered.
    for (int tried = 0; tried < AnimationCount; ++tried) {
        number = ((number + step) % AnimationCount + AnimationCount) % AnimationCount;
        state.animationNumber = number;
        const QString name =
            number == 0 ? state.characterStem : state.characterStem + QString::number(number);
        if (fileExists(m_hub.app(), animationPath(state.characterStem, number))) {
            state.animationShown = name;
            setNumbers(QString::number(number));
            showAnimation();
            return;
        }
    }
}

void CharacterPictures::showMoveAnimation()
{
    const QList<QListWidgetItem *> selected = m_page.moveList()->selectedItems();
    const QString move = selected.isEmpty() ? QString() : selected.constFirst()->text();
    const QString name = moveAnimationPath(move, m_page.state().characterStem);
    const QString file = name.isEmpty() ? QString() : m_hub.app().find(name);
    GifView *view = m_page.animationView();
    QLabel *picture = m_page.pictureBox();
    view->setFile(file);
    loadPicture(name);
    place(view, picture->size());
    picture->hide();
    view->show();
}

QPoint CharacterPictures::placement(QSize naturalSize)
{
    const int width = naturalSize.width() * TwipsPerPixel;
    const int height = naturalSize.height() * TwipsPerPixel;
    return {twips(CentreLine - width / 2), twips(Baseline - height)};
}

bool CharacterPictures::loadPicture(const QString &catalogPath)
{
    QLabel *picture = m_page.pictureBox();
    const QString file = catalogPath.isEmpty() ? QString() : m_hub.app().find(catalogPath);
    QImage image;
    // An animation is read here too, for its size: one that cannot be read is reported here once.
    if (!file.isEmpty()) {
        QImageReader reader(file);
        image = reader.read();
        if (image.isNull()) {
            qCWarning(lcCharacters).noquote()
                << QStringLiteral("The picture \"%1\" cannot be shown: %2")
                       .arg(QDir::toNativeSeparators(file), reader.errorString());
        }
    }
    if (image.isNull()) {
        // A damaged file, or no placeholder in the folder: an empty picture rather than an old one.
        picture->clear();
        picture->resize(0, 0);
        return false;
    }
    picture->setPixmap(QPixmap::fromImage(image));
    picture->resize(image.size());
    return true;
}

void CharacterPictures::place(QWidget *widget, QSize naturalSize)
{
    widget->setGeometry(QRect(placement(naturalSize), naturalSize));
}

void CharacterPictures::setNumbers(const QString &text)
{
    for (QLabel *label : {m_page.previousNumberLabel(), m_page.nextNumberLabel()}) {
        label->setText(text);
        label->adjustSize();
    }
}
