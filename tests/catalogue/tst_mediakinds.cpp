#include "Catalogue.h"
#include "CataloguePaths.h"
#include "MediaKinds.h"

#include <QSet>
#include <QtTest>

using namespace catalogue;

// The table of media kinds agrees with the look-ups that find each kind's files.
class TestMediaKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKindOnceByName()
    {
        QSet<QString> names;
        for (const MediaKindInfo &kind : mediaKinds()) {
            QVERIFY(!names.contains(kind.name.toString()));
            names.insert(kind.name.toString());
            // Both compare addresses, so each look-up must give back the table's own entry, not an
            // equal copy.
            QCOMPARE(mediaKindNamed(kind.name), &kind);
            QCOMPARE(&mediaKind(kind.kind), &kind);
            QVERIFY(!kind.extensions.empty());
            QVERIFY(kind.folder.endsWith(u'\\'));
        }
        // Exactly eight distinct names, and a name outside the table gives null.
        QCOMPARE(names.size(), 8);
        QVERIFY(!mediaKindNamed(u"posters"));
    }

    // The screens' look-up tries the rom's and the parent's names in its own order; each extension
    // it tries is one of the table's, and each of the table's is tried.
    void screensTryTheTablesExtensions()
    {
        QSet<QString> tried;
        for (const QString &name : screenPictureNames(u"rom", u"parent"))
            tried.insert(name.mid(name.lastIndexOf(u'.')));
        // Both screen kinds must list the same set of extensions as the set tried.
        for (const MediaKind kind : {MediaKind::TitleScreens, MediaKind::InGameScreens}) {
            QSet<QString> listed;
            for (const QStringView extension : mediaKind(kind).extensions)
                listed.insert(extension.toString());
            QCOMPARE(listed, tried);
        }
    }

    void extensions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("lookedUp");

        // The extension is given with or without its dot and in any case; lookedUp is its
        // lowercase dotted form.
        QTest::newRow("a PNG marquee") << "marquees"
                                       << "png" << true << ".png";
        QTest::newRow("a JPG marquee, in capitals") << "marquees"
                                                    << ".JPG" << true << ".jpg";
        // .jpeg is not shown for flyers, but it is looked up as .jpg.
        QTest::newRow("a JPEG flyer, looked up as .jpg") << "flyers"
                                                         << ".jpeg" << false << ".jpg";
        QTest::newRow("a WebP cabinet") << "cabinets"
                                        << ".webp" << false << ".webp";
        QTest::newRow("a PNG icon") << "icons"
                                    << ".png" << true << ".png";
        QTest::newRow("a JPG icon") << "icons"
                                    << ".jpg" << false << ".jpg";
        QTest::newRow("an MP4 video") << "videos"
                                      << ".mp4" << true << ".mp4";
        QTest::newRow("a PNG video") << "videos"
                                     << ".png" << false << ".png";
    }

    void extensions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, extension);
        QFETCH(bool, shown);
        QFETCH(QString, lookedUp);
        const MediaKindInfo *info = mediaKindNamed(kind);
        QVERIFY(info);
        QCOMPARE(showsExtension(*info, extension), shown);
        QCOMPARE(lookedUpExtension(extension), lookedUp);
        // If an extension is shown, its looked-up form must be shown too: ".JPG" for marquees is
        // shown, so ".jpg" must be.
        QVERIFY(showsExtension(*info, lookedUpExtension(extension)) || !showsExtension(*info, extension));
    }

    void videosAreTheVideoLookUpsExtensions()
    {
        QStringList table;
        for (const QStringView extension : mediaKind(MediaKind::Videos).extensions)
            table.append(extension.toString());
        QStringList lookUp;
        for (const QStringView extension : VideoExtensions)
            lookUp.append(extension.toString());
        // QStringList comparison is ordered, so the table must keep the look-up's order as well as
        // its members.
        QCOMPARE(table, lookUp);
        // The text joins the extensions with commas and puts "or" before the last.
        QCOMPARE(extensionsText(mediaKind(MediaKind::Videos)),
                 QStringLiteral(".mp4, .mkv, .webm, .avi or .flv"));
    }
};

QTEST_GUILESS_MAIN(TestMediaKinds)
#include "tst_mediakinds.moc"
