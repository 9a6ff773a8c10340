#pragma once

#include "CataloguePaths.h"

#include <QHash>
#include <QKeyCombination>
#include <QStringView>

#include <optional>

namespace catalogue {
class AppFolder;
}

// What one controller button does: a key, a step through the navigation bar, or nothing.
struct PadAction
{
    enum Kind
    {
        None,
        Key,
        PreviousPage,
        NextPage
    };
    Kind kind = None;
    QKeyCombination key;

    bool operator==(const PadAction &other) const = default;

    static PadAction keyAction(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return {Key, QKeyCombination(modifiers, key)};
    }
};

// The buttons of a game controller, by SDL's own names ("a", "leftshoulder", "dpup"), and what they
// do. cfg\pad.txt holds records of two fields, a button and an action (Return, Escape, Up, Down,
// Left, Right, PreviousPage, NextPage, None or any key Qt can name, such as F3 or Shift+Tab); its
// records replace the defaults of the buttons they name. A file with an unknown button or action,
// or a record cut short, is ignored as a whole: a half-read mapping could leave the pad unable to
// reach the control that would fix it.
class GamepadMapping
{
public:
    static constexpr QStringView FilePath = catalogue::GamepadMappingPath;

    static GamepadMapping defaults();
    // cfg\pad.txt over the defaults; the defaults alone when the file is missing or damaged.
    static GamepadMapping load(const catalogue::AppFolder &app);

    // The action of a button given by its SDL name; None for a button that does nothing.
    PadAction action(const QString &button) const { return m_actions.value(button); }
    // Whether the last load() found a damaged file and fell back to the defaults.
    bool damaged() const { return m_damaged; }

    static std::optional<PadAction> parseAction(QStringView text);
    static bool isButtonName(const QString &name);

private:
    QHash<QString, PadAction> m_actions;
    bool m_damaged = false;
};
