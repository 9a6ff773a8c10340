#pragma once

#include "CatalogueFixture.h"
#include "ChoiceBox.h"
#include "EditorWindow.h"
#include "RichTextView.h"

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
inline QStringList ryuSlots()
{
    QStringList slots{QStringLiteral("npc"), QStringLiteral("ki"), QString(), QStringLiteral("-ki2b")};
    for (int k = 5; k <= 19; ++k)
        slots.append(QStringLiteral("g%1").arg(k));
    slots.append(QString());
    return slots;
}

// One editor on a throw-away application folder, with the messages it would have shown.
struct Editor
{
    CatalogueFixture fixture;
    std::unique_ptr<EditorWindow> window;
    QStringList messages;

    void start()
    {
        window = std::make_unique<EditorWindow>(fixture.root());
        window->setReporter([this](const QString &message) { messages.append(message); });
        window->show();
    }
    void startWithRyu()
    {
        fixture.write(QStringLiteral("data/cats.txt"), QStringLiteral("\"Shotokan\"\n"));
        fixture.writeRecords(
            QStringLiteral("data/characters/Shotokan.txt"),
            {CatalogueFixture::character(QStringLiteral("Ryu"), QStringLiteral("ryu"), ryuSlots())});
        start();
        pickCategory(QStringLiteral("Shotokan"));
        pickCharacter(QStringLiteral("Ryu"));
    }

    template<typename T>
    T *get(const QString &name) const
    {
        T *child = window->findChild<T *>(name);
        Q_ASSERT(child);
        return child;
    }
    ChoiceBox *combo1() const { return get<ChoiceBox>(QStringLiteral("Combo1")); }
    QListWidget *list1() const { return get<QListWidget>(QStringLiteral("List1")); }
    QCheckBox *box(int k) const { return get<QCheckBox>(QStringLiteral("Check%1").arg(k)); }
    QLineEdit *text(int n) const { return get<QLineEdit>(QStringLiteral("Text%1").arg(n)); }
    QPushButton *command(int n) const { return get<QPushButton>(QStringLiteral("Command%1").arg(n)); }
    QLabel *label5() const { return get<QLabel>(QStringLiteral("Label5")); }
    RichTextView *biography() const { return get<RichTextView>(QStringLiteral("RichTextBox1")); }

    void pickCategory(const QString &category) const
    {
        const int index = combo1()->findText(category);
        QVERIFY(index >= 0);
        combo1()->setCurrentIndex(index);
        Q_EMIT combo1()->activated(index);
    }
    void pickCharacter(const QString &name, int occurrence = 0) const
    {
        const QList<QListWidgetItem *> items = list1()->findItems(name, Qt::MatchExactly);
        QVERIFY(items.size() > occurrence);
        // A click, as the user picks: it also picks the entry that is already the current one.
        QTest::mouseClick(list1()->viewport(), Qt::LeftButton, {},
                          list1()->visualItemRect(items.at(occurrence)).center());
    }
    void click(int command) const { QTest::mouseClick(this->command(command), Qt::LeftButton); }
};
