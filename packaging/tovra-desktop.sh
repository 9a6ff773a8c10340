#!/bin/sh
# Puts tovra and karnoz in the desktop menu of the current user, pointing at this application folder,
# or takes them out again. Nothing outside the user's own data folder is touched.
#
# Usage: tovra-desktop.sh install|remove [--app FOLDER]
#   --app FOLDER  the application folder (default: the folder above this script's)
# The user's data folder is $XDG_DATA_HOME, or ~/.local/share when that is not set.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
action=${1:-}
app=$(dirname "$here")
if [ $# -ge 1 ]; then shift; fi
while [ $# -gt 0 ]; do
    case $1 in
    --app)
        [ $# -ge 2 ] || { echo "tovra-desktop.sh: --app needs a folder" >&2; exit 2; }
        app=$(cd "$2" && pwd)
        shift 2
        ;;
    *)
        echo "tovra-desktop.sh: unknown argument $1" >&2
        exit 2
        ;;
    esac
done

data=${XDG_DATA_HOME:-$HOME/.local/share}
ids="org.tovra.Tovra org.tovra.Karnoz"
sizes="48 128 256"

# A value of a desktop entry's Exec key: the program's path in double quotes, with the characters
# that stay special inside them escaped, and every backslash doubled once more for the file's own
# string rules.
exec_value() {
    printf '"%s"' "$(printf '%s' "$1" | sed -e 's/\\/\\\\/g' -e 's/["`$]/\\&/g')" | sed -e 's/\\/\\\\/g'
}

# A plain string value: only the backslash is special.
string_value() {
    printf '%s' "$1" | sed -e 's/\\/\\\\/g'
}

write_entry() { # id program name generic comment keywords
    cat >"$data/applications/$1.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Version=1.4
Name=$3
GenericName=$4
Comment=$5
Exec=$(exec_value "$app/$2")
Path=$(string_value "$app")
Icon=$1
Terminal=false
Categories=Game;Emulator;
Keywords=$6
StartupWMClass=$2
ENTRY
}

refresh() {
    # The menus of most desktops notice new files on their own; these caches are refreshed when the
    # tools are there, and their absence is no fault.
    if command -v update-desktop-database >/dev/null 2>&1; then
        update-desktop-database -q "$data/applications" 2>/dev/null || true
    fi
    if command -v gtk-update-icon-cache >/dev/null 2>&1 && [ -f "$data/icons/hicolor/index.theme" ]; then
        gtk-update-icon-cache -q -t -f "$data/icons/hicolor" 2>/dev/null || true
    fi
}

case $action in
install)
    for program in tovra karnoz; do
        [ -x "$app/$program" ] || { echo "tovra-desktop.sh: no $program in $app" >&2; exit 1; }
    done
    mkdir -p "$data/applications" "$data/metainfo" "$data/icons/hicolor/scalable/apps"
    write_entry org.tovra.Tovra tovra tovra "Fighting game front end" \
        "Browse fighting games, their fighters and moves, and launch them in an emulator" \
        "arcade;emulator;fighting;moves;"
    write_entry org.tovra.Karnoz karnoz karnoz "Move list editor" \
        "Write the move lists and biographies of a tovra catalogue" "moves;catalogue;editor;"
    for id in $ids; do
        cp "$here/$id.metainfo.xml" "$data/metainfo/"
        for size in $sizes; do
            mkdir -p "$data/icons/hicolor/${size}x${size}/apps"
            cp "$here/icons/$id-$size.png" "$data/icons/hicolor/${size}x${size}/apps/$id.png"
        done
        cp "$here/icons/$id.svg" "$data/icons/hicolor/scalable/apps/$id.svg"
    done
    refresh
    echo "tovra and karnoz are in the menu, started from $app"
    ;;
remove)
    for id in $ids; do
        rm -f "$data/applications/$id.desktop" "$data/metainfo/$id.metainfo.xml" \
            "$data/icons/hicolor/scalable/apps/$id.svg"
        for size in $sizes; do
            rm -f "$data/icons/hicolor/${size}x${size}/apps/$id.png"
        done
    done
    refresh
    echo "tovra and karnoz are no longer in the menu"
    ;;
*)
    echo "usage: tovra-desktop.sh install|remove [--app FOLDER]" >&2
    exit 2
    ;;
esac
