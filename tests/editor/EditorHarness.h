#pragma once

#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "EditorWindow.h"
#include "RichTextView.h"
#include "UserInput.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <memory>

// A run of text with the two formats the biographies use.
struct Run
{
    QString text;
    bool bold = false;
    bool italic = false;
    bool operator==(const Run &) const = default;
};

// The document as runs of equal format, paragraphs joined by '\n', so that documents that differ
// only in how their fragments are cut compare equal.
inline QList<Run> runsOf(const QTextDocument *document)
{
    QList<Run> runs;
    const auto add = [&runs](const QString &text, bool bold, bool italic) {
        if (!runs.isEmpty() && runs.last().bold == bold && runs.last().italic == italic)
            runs.last().text += text;
        else
            runs.append({text, bold, italic});
    };
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            add(QStringLiteral("\n"), runs.isEmpty() ? false : runs.last().bold,
                runs.isEmpty() ? false : runs.last().italic);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            add(it.fragment().text(), format.fontWeight() >= QFont::Bold, format.fontItalic());
        }
    }
    return runs;
}

inline QByteArray quoted(const QStringList &fields)
{
    QStringList out;
    for (const QString &field : fields)
        out.append(QLatin1Char('"') + field + QLatin1Char('"'));
    return (out.join(QLatin1Char(',')) + QLatin1String("\r\n")).toUtf8();
}

// slot k of the test character; some are empty, the first marks a non-player character.
inline QStringList tavSlots()
{
    QStringList slots{QStringLiteral("npc"), QStringLiteral("ki"), QString(), QStringLiteral("-ki2b")};
    for (int k = 5; k <= 19; ++k)
        slots.append(QStringLiteral("g%1").arg(k));
    slots.append(QString());
    return slots;
}

// One editor on a throw-away application folder, with the messages it would have shown. Every
// action goes through the mouse and the keyboard; each returns what the person could do, for ACT.
struct Editor
{
    CatalogueFixture fixture;
    std::unique_ptr<EditorWindow> window;
    QStringList messages;

    [[nodiscard]] user::Outcome start()
    {
        window = std::make_unique<EditorWindow>(fixture.root());
        // set-up: the messages a person would read in a box are kept for the test to read
        window->setReporter([this](const QString &message) { messages.append(message); });
        return user::showWindow(window.get());
    }
    [[nodiscard]] user::Outcome startWithTav()
    {
        fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Shotokan\"\n"));
        fixture.writeRecords(
            QStringLiteral("data/characters/Shotokan.txt"),
            {CatalogueFixture::character(QStringLiteral("Tav"), QStringLiteral("tav"), tavSlots())});
        if (user::Outcome ok = start(); !ok)
            return ok;
        if (user::Outcome ok = pickCategory(QStringLiteral("Shotokan")); !ok)
            return ok;
        return pickCharacter(QStringLiteral("Tav"));
    }

    template<typename T>
    T *get(const QString &name) const
    {
        T *child = window->findChild<T *>(name);
        Q_ASSERT(child);
        return child;
    }
    ChoiceBox *categoryChoice() const { return get<ChoiceBox>(QStringLiteral("Combo1")); }
    QListWidget *characterList() const { return get<QListWidget>(QStringLiteral("List1")); }
    QCheckBox *box(int k) const { return get<QCheckBox>(QStringLiteral("Check%1").arg(k)); }
    QLineEdit *text(int n) const { return get<QLineEdit>(QStringLiteral("Text%1").arg(n)); }
    QPushButton *command(int n) const { return get<QPushButton>(QStringLiteral("Command%1").arg(n)); }
    QLabel *stemLabel() const { return get<QLabel>(QStringLiteral("Label5")); }
    RichTextView *biography() const { return get<RichTextView>(QStringLiteral("RichTextBox1")); }

    [[nodiscard]] user::Outcome pickCategory(const QString &category) const
    {
        return user::pick(categoryChoice(), category);
    }
    [[nodiscard]] user::Outcome pickCharacter(const QString &name, int occurrence = 0) const
    {
        return user::clickEntry(characterList(), name, occurrence);
    }
    [[nodiscard]] user::Outcome click(int command) const { return user::click(this->command(command)); }
    [[nodiscard]] user::Outcome tick(int box) const { return user::click(this->box(box)); }

    // Whatever a box holds is replaced by `typed`: select all of it, delete it, then type.
    [[nodiscard]] user::Outcome typeOver(QWidget *box, const QString &typed) const
    {
        if (user::Outcome ok = user::focusOn(box); !ok)
            return ok;
        if (user::Outcome ok = user::press(window.get(), Qt::Key_A, Qt::ControlModifier); !ok)
            return ok;
        if (user::Outcome ok = user::press(window.get(), Qt::Key_Delete); !ok)
            return ok;
        return typed.isEmpty() ? user::Outcome() : user::type(box, typed);
    }
    // Types a category name into the drop-down's text, over what it showed.
    [[nodiscard]] user::Outcome typeCategory(const QString &typed) const
    {
        return typeOver(categoryChoice(), typed);
    }
};
