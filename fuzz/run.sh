#!/bin/sh
# Builds one libFuzzer target with AddressSanitizer and runs it for a while.
# Usage: fuzz/run.sh <target> [seconds] [build dir]
#   targets: field_reader, rtf, command_list, history, listing, genre
# The build dir (default: build-fuzz next to the sources) is a CMake tree configured with
# -DTOVRA_FUZZ=ON, so the fuzzers link the project's own libraries built with the fuzzing flags.
# The corpus and any crash inputs are kept there too, so a later run goes on from where the last
# one stopped. JOBS sets the number of parallel compiles (default: 2).
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: fuzz/run.sh <target> [seconds] [build dir]}
seconds=${2:-60}
build=${3:-"$src/build-fuzz"}

case "$target" in
field_reader)
    seed() {
        printf '"Keen Impact 2","ki2","ki","Arcade Board","","Orbit 16",,,,,,,,,,,,,\r\n' >"$1/game"
        printf '\023Street Fury, II,sfury2\nX,"y" z\r\n  a ,\t"b\r\nc"\r' >"$1/shifted"
        printf '\001"never closed\r\n,,,,' >"$1/open-quote"
        printf '\002Caf\351 Brawl,\223quoted\224,\357\273\277x\r\n' >"$1/cp1252"
    }
    ;;
rtf)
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
command_list)
    seed() {
        cp "$src"/docs/samples/command.dat "$1/"
        printf '$info=a,b\r\n$cmd\r\n[Name]\r\n--\r\nMove\t_2_3_6_+_A\r\nX  ^4\r\n$end\r\n$cmd\r\n$end' >"$1/short"
        printf '$info=a\n$cmd\n[%0300d]\nMove  _A\n$end\n$info=b\n$cmd\nN\n%0250d  _B\nM  %0250d\n$end\n' 0 0 0 >"$1/long"
    }
    ;;
history)
    seed() {
        cp "$src"/docs/samples/history.dat "$src"/docs/samples/history.xml "$1/"
        cat >"$1/bomb" <<'END'
<?xml version="1.0"?>
<!DOCTYPE history [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">]>
<history><entry><systems><system name="x"/></systems><text>&c;&c;&c;</text></entry>
<entry><systems><system name="y"/></systems><text>fine <b>bold</b></text></entry></history>
END
        printf '$info=a,b,\r$bio\r- TRIVIA -\r\r$end\r$info=c\n$bio\ntext' >"$1/text"
    }
    ;;
listing)
    seed() {
        cp "$src"/docs/samples/listing.xml "$1/"
        cat >"$1/dat" <<'END'
<?xml version="1.0"?>
<!DOCTYPE datafile PUBLIC "-//Logiqx//DTD ROM Management Datafile//EN" "http://www.logiqx.com/Dats/datafile.dtd">
<datafile><header><name>x</name></header>
<game name="a" cloneof="b"><description>A &amp; <i>B</i></description><rom name="a.bin" size="1"/></game>
<game name="b"><description/></game><game/></datafile>
END
    }
    ;;
genre)
    seed() {
        { echo 'Fighter / Versus'; cat "$src"/docs/samples/genre.ini; } >"$1/sections"
        { echo 'Fighter'; cat "$src"/docs/samples/catver.ini; } >"$1/category"
        printf 'Puzzle\r\n[Category]\r\nx = Puzzle / Drop *Mature*\r\n[Puzzle]\r\n; y\r\nz\r\n' >"$1/mixed"
    }
    ;;
*)
    echo "unknown fuzz target: $target" >&2
    exit 2
    ;;
esac

mkdir -p "$build/corpus-$target" "$build/artifacts-$target"
if [ ! -f "$build/CMakeCache.txt" ]; then
    # -O1 and no NDEBUG: fast enough to fuzz, and the project's own checks stay in.
    cmake -S "$src" -B "$build" -G Ninja -DTOVRA_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
fi
cmake --build "$build" --target "${target}_fuzz" -j"${JOBS:-2}"
binary="$build/${target}_fuzz"

if [ -z "$(ls -A "$build/corpus-$target")" ]; then
    seed "$build/corpus-$target"
fi

# Qt's own allocations that live to the end of the process are not ours to chase.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} \
    "$binary" "$build/corpus-$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=20 \
    -max_len=131072 -print_final_stats=1 -artifact_prefix="$build/artifacts-$target/"
