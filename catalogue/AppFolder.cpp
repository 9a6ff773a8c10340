#include "AppFolder.h"

#include "FolderListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace catalogue {

namespace {

QString withSlashes(QStringView path)
{
    QString out = path.toString();
    out.replace(u'\\', u'/');
    return out;
}

// The entry of `folder` whose name equals `name` without regard to case; of several, the first
// in sorted order, so the same folder always gives the same answer.
QString matchIgnoringCase(const QString &folder, QStringView name)
{
    const QStringList spellings = FolderListing::shared().spellings(folder, name);
    return spellings.isEmpty() ? QString() : spellings.first();
}

QString joinPath(const QString &folder, QStringView name)
{
    QString out;
    out.reserve(folder.size() + name.size() + 1);
    out += folder;
    if (!folder.endsWith(u'/'))
        out += u'/';
    out += name;
    return out;
}

struct Resolution
{
    QString path;            // the part that exists, as spelled on disk
    QList<QStringView> rest; // the components that do not exist, in order
};

// Walks `components` down from `base`, each exactly when it exists so, else without regard to case.
Resolution resolve(QString base, const QList<QStringView> &components)
{
    Resolution out;
    qsizetype i = 0;
    for (; i < components.size(); ++i) {
        const QStringView component = components.at(i);
        if (component == u".")
            continue;
        if (component == u"..") {
            base = QFileInfo(base).path();
            continue;
        }
        QString next = joinPath(base, component);
        if (!QFileInfo::exists(next)) {
            const QString match = matchIgnoringCase(base, component);
            if (match.isEmpty())
                break;
            next = joinPath(base, match);
        }
        base = std::move(next);
    }
    out.path = std::move(base);
    out.rest = components.mid(i);
    return out;
}

// A catalogue path split for the walk: where it starts and the components below that.
struct Walk
{
    QString slashed; // the path with '/' only; the components point into it
    QString direct;  // the path spelled as given, made absolute
    QString base;    // the folder the walk starts from
    QList<QStringView> components;
};

// Our own test of "absolute": a path starting with ':' would otherwise reach Qt's resources.
bool isAbsolute(const QString &slashed)
{
    if (slashed.startsWith(u'/'))
        return true;
#ifdef Q_OS_WIN
    return slashed.size() > 2 && slashed.at(0).isLetter() && slashed.at(1) == u':' && slashed.at(2) == u'/';
#else
    return false;
#endif
}

Walk startWalk(const QString &root, QStringView path)
{
    Walk walk;
    if (path.isEmpty())
        return walk;
    walk.slashed = withSlashes(path);
    QStringView below(walk.slashed);
    if (isAbsolute(walk.slashed)) {
        walk.direct = QDir::cleanPath(walk.slashed);
        const qsizetype rootLength = walk.slashed.startsWith(u'/') ? 1 : 3;
        walk.base = walk.slashed.left(rootLength);
        below = below.sliced(rootLength);
    } else {
        walk.direct = QDir::cleanPath(joinPath(root, walk.slashed));
        walk.base = root;
    }
    for (const QStringView component : below.tokenize(u'/', Qt::SkipEmptyParts))
        walk.components.append(component);
    return walk;
}

} // namespace

AppFolder::AppFolder(const QString &root) : m_root(QDir::cleanPath(QFileInfo(root).absoluteFilePath())) {}

QString AppFolder::label() const
{
    QString out = QDir::toNativeSeparators(m_root);
    if (!out.endsWith(QDir::separator()))
        out += QDir::separator();
    return out;
}

QString AppFolder::find(QStringView path) const
{
    const Walk walk = startWalk(m_root, path);
    if (walk.direct.isEmpty())
        return {};
    if (QFileInfo::exists(walk.direct))
        return walk.direct;
    // Only a miss pays for reading folders, and a folder unchanged since it was read is not read
    // again.
    const Resolution r = resolve(walk.base, walk.components);
    return r.rest.isEmpty() ? QDir::cleanPath(r.path) : QString();
}

QString AppFolder::findFirstFile(QStringView folder, const QStringList &names) const
{
    const QString base = find(folder);
    if (base.isEmpty())
        return {};
    // Exact spellings cost a look-up each. The folder is read only for the names before the first
    // exact hit, since one of them matching without regard to case still comes first.
    qsizetype exactHit = names.size();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (QFileInfo(joinPath(base, names.at(i))).isFile()) {
            exactHit = i;
            break;
        }
    }
    if (exactHit > 0) {
        // Of several spellings of one name, the first in sorted order that is a file, as find()
        // chooses.
        QStringList folded(exactHit);
        const QList<QStringList> spellings = FolderListing::shared().spellings(base, names.first(exactHit));
        for (qsizetype i = 0; i < exactHit; ++i) {
            for (const QString &entry : spellings.at(i)) {
                if (QFileInfo(joinPath(base, entry)).isFile()) {
                    folded[i] = entry;
                    break;
                }
            }
        }
        for (const QString &entry : std::as_const(folded)) {
            if (!entry.isEmpty())
                return joinPath(base, entry);
        }
    }
    return exactHit < names.size() ? joinPath(base, names.at(exactHit)) : QString();
}

QString AppFolder::spelledAsGiven(QStringView path) const
{
    return startWalk(m_root, path).direct;
}

QString AppFolder::target(QStringView path) const
{
    const Walk walk = startWalk(m_root, path);
    if (walk.direct.isEmpty() || QFileInfo::exists(walk.direct))
        return walk.direct;
    const Resolution r = resolve(walk.base, walk.components);
    QString out = r.path;
    for (const QStringView component : r.rest)
        out = joinPath(out, component);
    return QDir::cleanPath(out);
}

bool isSafeValue(QStringView value)
{
    if (value == u"." || value == u"..")
        return false;
    for (const QChar c : value) {
        if (c == u'/' || c == u'\\' || c == u'\0')
            return false;
    }
    return true;
}

QString joinName(QStringView folder, std::initializer_list<QStringView> values, QStringView extension)
{
    qsizetype length = folder.size() + extension.size();
    for (const QStringView value : values) {
        if (!isSafeValue(value))
            return {};
        length += value.size();
    }
    QString out;
    out.reserve(length);
    out += folder;
    for (const QStringView value : values)
        out += value;
    out += extension;
    return out;
}

} // namespace catalogue
