#!/bin/sh
# Builds one libFuzzer target with AddressSanitizer and runs it for a while.
# Usage: fuzz/run.sh <target> [seconds] [build dir]
#   targets: field_reader, rtf
# The corpus and any crash inputs are kept in the build dir (default: build-fuzz next to the
# sources), so a later run goes on from where the last one stopped.
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: fuzz/run.sh <target> [seconds] [build dir]}
seconds=${2:-60}
build=${3:-"$src/build-fuzz"}

case "$target" in
field_reader)
    sources="fuzz/field_reader_fuzz.cpp catalogue/TextCodec.cpp catalogue/FieldReader.cpp
             catalogue/Records.cpp catalogue/AppFolder.cpp catalogue/Catalogue.cpp"
    includes="-I$src/catalogue"
    modules=Qt6Core
    seed() {
        printf '"Killer Instinct 2","ki2","ki","MAME","","SNES",,,,,,,,,,,,,\r\n' >"$1/game"
        printf '\023Street Fighter, II,sf2\nX,"y" z\r\n  a ,\t"b\r\nc"\r' >"$1/shifted"
        printf '\001"never closed\r\n,,,,' >"$1/open-quote"
        printf '\002Pok\351mon,\223quoted\224,\357\273\277x\r\n' >"$1/cp1252"
    }
    ;;
rtf)
    sources="fuzz/rtf_fuzz.cpp components/RtfReader.cpp components/RtfParser.cpp
             components/RtfControlWords.cpp components/RtfKeywords.cpp components/RtfCodePages.cpp
             components/RtfWriter.cpp"
    includes="-I$src/components"
    modules=Qt6Gui
    seed() {
        cp "$src"/tests/components/data/*.rtf "$1/"
        cat >"$1/mixed" <<'END'
{\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset204 A;}}{\colortbl;\red1\green2\blue3;}
\f0\cf1\b x\'e9\u8364?\uc2\u-3 ab{\*\x y}\bin2 zz\par\pard\qc\li-20\fs99999 a\line\tab\emdash}
END
        cat >"$1/open" <<'END'
{\rtf1{\pict\pngblip\picwgoal20 89504e470d0a1a0a}{\*\shppict{\pict\jpegblip ffd8}}{\field{\*\fldinst x}{\fldrslt y
END
    }
    ;;
*)
    echo "unknown fuzz target: $target" >&2
    exit 2
    ;;
esac

mkdir -p "$build/corpus-$target" "$build/artifacts-$target"
binary="$build/${target}_fuzz"
# shellcheck disable=SC2046,SC2086
(cd "$src" && clang++ -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined \
    -DQT_NO_KEYWORDS -DQT_NO_DEBUG $includes $(pkg-config --cflags $modules) \
    $sources -o "$binary" $(pkg-config --libs $modules))

if [ -z "$(ls -A "$build/corpus-$target")" ]; then
    seed "$build/corpus-$target"
fi

# Qt's own allocations that live to the end of the process are not ours to chase.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} \
    "$binary" "$build/corpus-$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=20 \
    -max_len=131072 -print_final_stats=1 -artifact_prefix="$build/artifacts-$target/"
