#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

# Sourced by the scripts that make a new Debian root with debootstrap.

# The Debian mirror this machine's own apt uses, for a root of release $1:
# the source that lists that release, or else the one that lists this
# machine's own release (the same archive serves every release).
debian_mirror() {
    local want file uri codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    for want in "$1" "$codename"; do
        [[ -n $want ]] || continue
        for file in /etc/apt/sources.list.d/*.sources; do
            [[ -f $file ]] || continue
            # The first stanza whose suites include the release itself.
            uri=$(awk -v suite="$want" '
                /^$/ { if (found && uri != "") { print uri; exit } found = 0; uri = "" }
                /^URIs:/ { uri = $2 }
                /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) found = 1 }
                END { if (found && uri != "") print uri }' "$file" | head -1)
            [[ -n $uri ]] && { echo "$uri"; return; }
        done
        if [[ -f /etc/apt/sources.list ]]; then
            # deb [options] URI SUITE COMPONENT...
            uri=$(awk -v suite="$want" '$1 == "deb" {
                    i = 2
                    if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
                    if ($(i + 1) == suite) { print $i; exit }
                }' /etc/apt/sources.list)
            [[ -n $uri ]] && { echo "$uri"; return; }
        fi
    done
    echo "no apt source for $1 in /etc/apt/sources.list.d/*.sources or /etc/apt/sources.list" >&2
    return 1
}
