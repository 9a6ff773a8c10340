#pragma once

// Whether showing a game plays its sound: a pick does; showing it again after a change of tab or on
// restoring the last session does not.
enum class GameSound
{
    Play,
    Silent
};
