// Loading a 1 MB RTF document into the rich-text view, against merely reading the file.
// Prints the best of several runs of each and their ratio.
#include "RichTextView.h"
#include "RtfReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>

namespace {

// A biography-like document: paragraphs of mixed formatting, accented and non-Latin text.
QByteArray makeDocument(qsizetype targetSize)
{
    // A header with a font table (one font using charset 204) and a two-colour table, which the
    // paragraphs below refer to as \f0–\f2 and \cf1–\cf2.
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fmodern\\fcharset204 Courier New;}}\r\n"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator bench;}\\viewkind4\\uc1\r\n";
    const QByteArray paragraphs[] = {
        "\\pard\\qj\\li360\\sa120\\f0\\fs20 Axel is a {\\b wandering dock worker} who trains without rest; "
        "his {\\i Thunder Fist} and {\\ul Rising Storm} are known in every dojo. He met Mira at the caf\\'e9 "
        "\\ldblquote Halden\\rdblquote\\emdash and they fought until dawn.\\par\r\n",
        "\\pard\\qc\\sb240\\f1\\fs28\\cf1 Chapter \\u8470? {\\cf2\\b Blue} and {\\strike struck} text, "
        "\\f2 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\f1  and \\u26085?\\u26412?\\u35486?.\\par\r\n",
        "\\pard\\fi-360\\li720\\f0\\fs20\\bullet\\tab Special moves: quarter circle forward + punch; "
        "rising palm; gale kick.\\line Super: twice quarter circle forward + punch.\\par\r\n",
    };
    // Whole paragraphs are added until the size reaches the target, so the document ends up to one
    // paragraph plus the closing brace larger than `targetSize`.
    for (int i = 0; rtf.size() < targetSize; ++i)
        rtf += paragraphs[i % 3];
    return rtf + "}\r\n";
}

template<typename F>
double bestMilliseconds(int runs, F &&f)
{
    // Any real run replaces this starting value; with zero runs it is returned as is.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        // Taking the minimum rather than the mean keeps one-off stalls out of the figure.
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    // An explicitly chosen platform is kept; otherwise the view needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bio.rtf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(makeDocument(1024 * 1024)) < 0)
            return 1;
    }
    const qint64 size = QFileInfo(path).size();

    qsizetype readBytes = 0;
    const double readMs = bestMilliseconds(10, [&] {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            readBytes = file.readAll().size();
    });
    // The bytes are read once, outside the timing, so the parse figure below covers only
    // rtf::read.
    QByteArray bytes;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    const double parseMs = bestMilliseconds(5, [&] {
        // A fresh document is used on each run, so no run parses into text left by the previous
        // one.
        QTextDocument doc;
        rtf::read(bytes, &doc);
    });
    RichTextView view;
    view.resize(600, 400);
    int characters = 0;
    const double loadMs = bestMilliseconds(5, [&] {
        // The same view loads the file on each run; the character count kept is the last run's.
        view.loadFile(path);
        characters = view.document()->characterCount();
    });
    std::printf("RTF document: %lld bytes, %d characters in %d paragraphs\n", static_cast<long long>(size),
                characters, view.document()->blockCount());
    std::printf("read the file:        %9.2f ms (%lld bytes)\n", readMs, static_cast<long long>(readBytes));
    std::printf("read into a document: %9.2f ms (no view, no layout)\n", parseMs);
    // Bytes per millisecond divided by 1,000 gives MB/s. For example, 1,048,600 bytes in 50 ms
    // gives about 21.0 MB/s.
    std::printf("load into the view:   %9.2f ms (%.1f MB/s)\n", loadMs, size / 1e3 / loadMs);
    // A read too fast to register as a non-zero time gives a ratio of 0 instead of a division by
    // zero.
    std::printf("ratio load/read:      %9.1f\n", readMs > 0 ? loadMs / readMs : 0.0);
    return 0;
}
