/*
 * Maps SDL button names to PadActions. defaults() fills the table, and load() lays the records of
 * the mapping file over it, but only when every record names a known button and an action that
 * parses. parseAction turns the action text into a PadAction, and isButtonName checks names
 * against SDL's list. A mapping is built once by load() and then only read through action().
 */
#include "GamepadMapping.h"

#include "Catalogue.h"

#include <QKeySequence>
#include <QStringList>

GamepadMapping GamepadMapping::defaults()
{
    GamepadMapping mapping;
    mapping.m_actions = {
        {QStringLiteral("a"), PadAction::keyAction(Qt::Key_Return)},
        {QStringLiteral("start"), PadAction::keyAction(Qt::Key_Return)},
        {QStringLiteral("b"), PadAction::keyAction(Qt::Key_Escape)},
        // The stick and the d-pad move within a control; these two move between controls.
        {QStringLiteral("x"), PadAction::keyAction(Qt::Key_Tab)},
        {QStringLiteral("y"), PadAction::keyAction(Qt::Key_Tab, Qt::ShiftModifier)},
        {QStringLiteral("leftshoulder"), {PadAction::PreviousPage, {}}},
        {QStringLiteral("rightshoulder"), {PadAction::NextPage, {}}},
        {QStringLiteral("dpup"), PadAction::keyAction(Qt::Key_Up)},
        {QStringLiteral("dpdown"), PadAction::keyAction(Qt::Key_Down)},
        {QStringLiteral("dpleft"), PadAction::keyAction(Qt::Key_Left)},
        {QStringLiteral("dpright"), PadAction::keyAction(Qt::Key_Right)},
        // The Games tab's keys for marking a favourite and for a game picked at random.
        {QStringLiteral("back"), PadAction::keyAction(Qt::Key_D, Qt::ControlModifier)},
        {QStringLiteral("rightstick"), PadAction::keyAction(Qt::Key_R, Qt::ControlModifier)},
    };
    return mapping;
}

GamepadMapping GamepadMapping::load(const catalogue::AppFolder &app)
{
    GamepadMapping mapping = defaults();
    // Any problem the record reader reports counts as damage before a single record is looked at,
    // so the file is dropped as a whole.
    const auto records = catalogue::readRecords(app, FilePath, 2);
    if (!records.found)
        return mapping;
    QHash<QString, PadAction> custom;
    bool damaged = bool(records.problem);
    for (const QStringList &fields : records.records) {
        // Lowercased because the table's keys are lowercase: "DPUP" replaces the default of "dpup"
        // rather than adding a key that action() never asks for.
        const QString button = fields.at(0).trimmed().toLower();
        const std::optional<PadAction> action = parseAction(fields.at(1));
        if (!isButtonName(button) || !action) {
            damaged = true;
            // The first bad record ends the reading; the records gathered so far in `custom` are
            // thrown away with the rest.
            break;
        }
        custom.insert(button, *action);
    }
    if (damaged) {
        mapping.m_damaged = true;
        return mapping;
    }
    // Only the buttons the file names change. A file holding just "a, F3" leaves "b" on Escape and
    // both shoulders on page steps.
    mapping.m_actions.insert(custom);
    return mapping;
}

std::optional<PadAction> GamepadMapping::parseAction(QStringView text)
{
    const QStringView name = text.trimmed();
    // The three words are tried, in any case, before the text is read as a key, so "nextpage" is a
    // page step and never key text.
    if (name.compare(u"PreviousPage", Qt::CaseInsensitive) == 0)
        return PadAction{PadAction::PreviousPage, {}};
    if (name.compare(u"NextPage", Qt::CaseInsensitive) == 0)
        return PadAction{PadAction::NextPage, {}};
    if (name.compare(u"None", Qt::CaseInsensitive) == 0)
        return PadAction{};
    const QKeySequence sequence = QKeySequence::fromString(name.toString(), QKeySequence::PortableText);
    // Empty text gives no key and "Ctrl+A, B" gives two; both are refused, since a button sends
    // exactly one key.
    if (sequence.count() != 1)
        return std::nullopt;
    const QKeyCombination key = sequence[0];
    if (key.key() == Qt::Key_unknown || key.key() == 0)
        return std::nullopt;
    return PadAction{PadAction::Key, key};
}

bool GamepadMapping::isButtonName(const QString &name)
{
    // SDL's names for its controller buttons, in the order of its button numbers. SDL itself is not
    // loaded yet when the mapping is read.
    static const QStringList names =
        QStringLiteral("a b x y back guide start leftstick rightstick leftshoulder rightshoulder dpup dpdown "
                       "dpleft dpright misc1 paddle1 paddle2 paddle3 paddle4 touchpad")
            .split(u' ');
    return names.contains(name, Qt::CaseInsensitive);
}
