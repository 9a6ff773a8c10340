#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

// What the catalogue benchmarks share: `--repeat N` and a catalogue folder from the command line, or
// the synthetic 40,000-game catalogue written by the generator script into a scratch folder.
namespace bench {

// Takes `--repeat N` out of `args`; `fallback` without it.
inline int takeRepeat(QStringList &args, int fallback)
{
    const qsizetype at = args.indexOf(QStringLiteral("--repeat"));
    if (at < 0 || at + 1 >= args.size())
        return fallback;
    const int repeat = std::max(1, args.at(at + 1).toInt());
    args.remove(at, 2);
    return repeat;
}

// Writes the synthetic catalogue into `folder` with the generator's extra options; false, having said
// so, when it could not.
inline bool generateCatalogue(const QString &folder, const QStringList &generatorOptions = {})
{
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedChannels);
    python.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral(TOVRA_SOURCE_DIR "/scripts/gen_catalogue.py"),
                             QStringLiteral("--out"), folder} +
                     generatorOptions);
    const bool ok =
        python.waitForFinished(-1) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    if (!ok)
        std::fprintf(stderr, "could not generate a catalogue\n");
    return ok;
}

// The folder named first in `args`, else a catalogue generated into `scratch` with the generator's
// extra options; empty when it could not be generated.
inline QString catalogueFolder(const QStringList &args, const QTemporaryDir &scratch,
                               const QStringList &generatorOptions = {})
{
    if (!args.value(0).isEmpty())
        return args.value(0);
    if (!scratch.isValid())
        return {};
    std::printf("generating a catalogue in %s ...\n", qPrintable(scratch.path()));
    std::fflush(stdout);
    return generateCatalogue(scratch.path(), generatorOptions) ? scratch.path() : QString();
}

// What a catalogue benchmark's command line asks for: how many repetitions, and the catalogue, the
// folder named or else one generated into a scratch folder that lasts as long as this.
class CatalogueRun
{
public:
    explicit CatalogueRun(int defaultRepeat, const QStringList &generatorOptions = {})
    {
        QStringList args = QCoreApplication::arguments().mid(1);
        m_repeat = takeRepeat(args, defaultRepeat);
        m_given = !args.value(0).isEmpty();
        m_folder = catalogueFolder(args, m_scratch, generatorOptions);
    }

    int repeat() const { return m_repeat; }
    // Empty when no catalogue was named and none could be generated.
    const QString &folder() const { return m_folder; }
    // A folder named on the command line is someone's own catalogue.
    bool given() const { return m_given; }

private:
    QTemporaryDir m_scratch;
    int m_repeat = 1;
    bool m_given = false;
    QString m_folder;
};

} // namespace bench
