# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
#
# Sourceable: the environment for running Ostavrin's Windows builds under Wine.
#   source tools/wine-env.sh
#   wine_prefix_ready          # creates the shared prefix once (about 13 s), then reuses it
#   wine_prefix_clone DIR      # a private prefix in DIR, hard-linked from the shared one
#   wine_set_dpi 96|192        # the prefix's screen density, read by programs started after it
#   wine_hide_keyboard_cues    # focus cues hidden until the keyboard is used, as on Windows
#   wine_set_language LOCALE DIR  # programs started after it in the user's language LOCALE
#   wine_prefix_stop           # ends the prefix's wineserver and every program on it
#   wine_display_start DIR     # a private X display (Xvfb) with a window manager (openbox)
#   wine_display_stop          # ends them
#   wine_test_stop PID DIR     # ends a test's program, its prefix's programs and its display
# The first Wine program of a prefix (wine_set_dpi's included) starts the
# prefix's desktop on the display it was given: set DISPLAY before it.
# The shared prefix lives in a build folder, never in the source tree:
# ${OSTAVRIN_WINEPREFIX:-<repository>/build-wine/prefix}.
#
# The prefix has a font world of its own, whatever fonts the host has: Wine
# sees only the Noto fonts (fonts-noto-core), and the dialog and message
# fonts are Noto Sans. Otherwise Wine takes whichever sans-serif font it
# finds first (Liberation Sans where fonts-liberation is installed), and the
# screen's pixels depend on the host.

ostavrin_wine_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=SCRIPTDIR/xvfb.sh
source "$ostavrin_wine_root/tools/xvfb.sh"
export WINEPREFIX=${OSTAVRIN_WINEPREFIX:-$ostavrin_wine_root/build-wine/prefix}
# Beside the shared prefix: the fonts' configuration that every Wine program
# of the tests reads instead of the host's, and its cache.
ostavrin_wine_fonts=/usr/share/fonts/truetype/noto
ostavrin_wine_cjk_fonts=/usr/share/fonts/opentype/noto
export FONTCONFIG_FILE=$WINEPREFIX.fonts.conf
# What the ready mark of a prefix says; a prefix made otherwise is made again.
ostavrin_prefix_kind="fonts: Noto Sans from $ostavrin_wine_fonts"
# Quiet, and never offer to download the .NET and HTML engines.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Both 32- and 64-bit programs run in a 64-bit prefix.
if [[ -x /usr/lib/wine/wine64 ]]; then
    export WINEARCH=win64
else
    export WINEARCH=win32
fi

# Writes the fonts' configuration (if it is not already as wanted): the Noto
# folders alone, cached beside the prefix.
wine_fonts_config() {
    local shared=$1 config
    [[ -f $ostavrin_wine_fonts/NotoSans-Regular.ttf ]] || {
        echo "wine-env: Noto Sans is missing from $ostavrin_wine_fonts (install fonts-noto-core)" >&2
        return 1
    }
    config="<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">
<fontconfig>
  <dir>$ostavrin_wine_fonts</dir>
  <cachedir>$shared.fontconfig</cachedir>
</fontconfig>"
    [[ $(cat "$shared.fonts.conf" 2>/dev/null) == "$config" ]] && return 0
    echo "$config" >"$shared.fonts.conf.$$" && mv -f "$shared.fonts.conf.$$" "$shared.fonts.conf"
}

# Creates the shared prefix if it is missing, was left half made or was
# made with other fonts. A lock keeps parallel callers from creating it twice.
wine_prefix_ready() {
    local shared=${OSTAVRIN_WINEPREFIX:-$ostavrin_wine_root/build-wine/prefix}
    mkdir -p "$(dirname "$shared")"
    wine_fonts_config "$shared" || return 1
    [[ $(cat "$shared/.ostavrin-ready" 2>/dev/null) == "$ostavrin_prefix_kind" ]] && return 0
    (
        flock 9
        [[ $(cat "$shared/.ostavrin-ready" 2>/dev/null) == "$ostavrin_prefix_kind" ]] && exit 0
        rm -rf "$shared"
        echo "wine-env: creating the Wine prefix $shared" >&2
        # No display: the prefix's first boot needs none.
        WINEPREFIX=$shared DISPLAY='' wineboot -i >/dev/null 2>&1 || exit 1
        # The dialog and message fonts (both "MS Shell Dlg" in Wine) are Noto
        # Sans, even where Wine's own Tahoma is installed.
        printf 'REGEDIT4\n\n[%s]\n"MS Shell Dlg"="Noto Sans"\n"MS Shell Dlg 2"="Noto Sans"\n' \
            'HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
            >"$shared/drive_c/ostavrin-fonts.reg" || exit 1
        WINEPREFIX=$shared DISPLAY='' wine reg import 'C:\ostavrin-fonts.reg' >/dev/null 2>&1 || exit 1
        WINEPREFIX=$shared wineserver -w
        echo "$ostavrin_prefix_kind" >"$shared/.ostavrin-ready"
    ) 9>"$shared.lock" || {
        echo "wine-env: wineboot could not create $shared" >&2
        return 1
    }
}

# Makes DIR a prefix of its own (own wineserver, own registry, own density)
# that shares the shared prefix's files through hard links, and points
# WINEPREFIX at it. The registry files are replaced, never rewritten in
# place, when Wine saves them, so the shared copy stays untouched.
wine_prefix_clone() {
    local dir=$1
    local shared=${OSTAVRIN_WINEPREFIX:-$ostavrin_wine_root/build-wine/prefix}
    wine_prefix_ready || return 1
    rm -rf "$dir"
    # Hard links need one file system; elsewhere a copy does (1.3 GB).
    cp -al "$shared" "$dir" 2>/dev/null || { rm -rf "$dir" && cp -a "$shared" "$dir"; } || return 1
    # The registry is written by this prefix's server: give it its own copies.
    local hive
    for hive in system.reg user.reg userdef.reg; do
        [[ -f $dir/$hive ]] && { cp --remove-destination "$shared/$hive" "$dir/$hive" || return 1; }
    done
    export WINEPREFIX=$dir
}

# Whether the C library loads LOCALE from the folder DIR.
wine_locale_loads() {
    [[ $(LOCPATH=$1 LC_ALL=$2 locale charmap 2>/dev/null) == UTF-8 ]]
}

# Puts the prefix's user in the language of LOCALE ("de_DE.UTF-8"), as
# Wine takes it from LANG, for programs started afterwards. Wine reads LANG
# through the C library, so the locale is made in DIR/locale for this test
# alone. On a new code page Wine rewrites the fonts' substitutes: Noto Sans
# is made the dialog and message font again; where the code page's
# characters are not in it, the font Wine asks for in that character set is
# one that has them and Latin too: DejaVu Sans for Arabic, Persian and Urdu,
# Noto Sans CJK (fonts-noto-cjk, where installed) for Japanese and Chinese.
wine_set_language() {
    local locale=$1 dir=$2 key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
    mkdir -p "$dir/locale"
    # localedef's status says little (1 for mere warnings, 1 too where the
    # locales' sources, package locales, are missing and it leaves an empty
    # folder): the locale is made once the C library loads it.
    wine_locale_loads "$dir/locale" "$locale" ||
        localedef -i "${locale%%.*}" -f UTF-8 "$dir/locale/$locale" >"$dir/localedef.log" 2>&1 ||
        wine_locale_loads "$dir/locale" "$locale" || {
        echo "wine-env: cannot make the locale $locale: $(cat "$dir/localedef.log")" >&2
        return 1
    }
    export LOCPATH=$dir/locale LANG=$locale LC_ALL= LC_MESSAGES= LANGUAGE=
    # The fonts of this test: the shared ones, and those of its script.
    local fonts= substitutes=
    case ${locale%%_*} in
    ar | fa | ur)
        fonts=/usr/share/fonts/truetype/dejavu
        substitutes='"Noto Sans,178"="DejaVu Sans,178"\n' ;;
    ja | zh)
        fonts=$ostavrin_wine_cjk_fonts
        substitutes='"Noto Sans,128"="Noto Sans CJK JP,128"\n"Noto Sans,134"="Noto Sans CJK SC,134"\n' ;;
    esac
    # Made from the shared prefix's, also where a language was set before.
    export FONTCONFIG_FILE=${OSTAVRIN_WINEPREFIX:-$ostavrin_wine_root/build-wine/prefix}.fonts.conf
    if [[ -d $fonts ]]; then
        sed "s|</fontconfig>|  <dir>$fonts</dir>\n</fontconfig>|" "$FONTCONFIG_FILE" \
            >"$dir/fonts.conf" || return 1
        export FONTCONFIG_FILE=$dir/fonts.conf
    else
        substitutes=
    fi
    printf 'REGEDIT4\n\n[%s]\n"MS Shell Dlg"="Noto Sans"\n"MS Shell Dlg 2"="Noto Sans"\n%b' "$key" \
        "$substitutes" >"$WINEPREFIX/drive_c/ostavrin-language-fonts.reg" || return 1
    wine reg import 'C:\ostavrin-language-fonts.reg' >/dev/null 2>&1 || return 1
    wineserver -w
}

# Sets the screen density in dots per inch for programs started afterwards.
wine_set_dpi() {
    local dpi=$1
    [[ $dpi =~ ^[0-9]+$ ]] || {
        echo "wine-env: not a density: $dpi" >&2
        return 2
    }
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 || {
        echo "wine-env: could not set LogPixels to $dpi in $WINEPREFIX" >&2
        return 1
    }
}

# Focus and access-key cues as Windows has them by default: hidden until the
# keyboard is used in a window (Wine's default prefix shows them always).
wine_hide_keyboard_cues() {
    wine reg add 'HKCU\Control Panel\Desktop' /v UserPreferencesMask /t REG_BINARY \
        /d 1000028012000000 /f >/dev/null 2>&1 || {
        echo "wine-env: could not set the keyboard cues in $WINEPREFIX" >&2
        return 1
    }
}

# Ends the wineserver of the current prefix, and with it whatever runs there.
wine_prefix_stop() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

# Starts Xvfb on a free display (it picks one and tells which) and openbox on
# it, and exports DISPLAY. Without a window manager Wine's message boxes do
# not take the keyboard focus. openbox draws the windows' title bars in the
# host's fonts, as Wine's own set has no Japanese or Chinese. Logs go to
# DIR. On failure nothing is left running.
wine_display_start() {
    local dir=$1 _
    if ! xvfb_start 1280x1024x24 "$dir/xvfb.log"; then
        echo "wine-env: Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
        return 1
    fi
    env -u FONTCONFIG_FILE openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    wine_wm_pid=$!
    for _ in $(seq 300); do
        [[ $(xprop -root -notype -f _NET_SUPPORTING_WM_CHECK 32x ' $0\n' _NET_SUPPORTING_WM_CHECK \
            2>/dev/null) =~ ^_NET_SUPPORTING_WM_CHECK\ 0x[0-9a-f]+$ ]] && return 0
        kill -0 "$wine_wm_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "wine-env: openbox did not start: $(cat "$dir/openbox.log")" >&2
    wine_display_stop
    return 1
}

# Ends openbox and the X server, and waits until they have gone.
wine_display_stop() {
    if [[ -n ${wine_wm_pid:-} ]]; then
        kill "$wine_wm_pid" 2>/dev/null || true
        wait "$wine_wm_pid" 2>/dev/null || true
    fi
    wine_wm_pid=
    xvfb_stop
}

# What a test's EXIT trap runs: ends the program PID (if any), whatever runs
# on the private prefix in DIR/prefix, the window manager and the X server,
# each whether or not the step before it worked.
# usage: wine_test_stop PID DIR
wine_test_stop() {
    if [[ -n $1 ]]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
    if [[ $WINEPREFIX == "$2/prefix" ]]; then wine_prefix_stop; fi
    wine_display_stop
    rm -rf "$2/prefix"
}
