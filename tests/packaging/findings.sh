# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
#
# Sourced by the scripts that validate what is installed: the lines of a
# checker's report that carry a finding. Banners, blank lines and the
# closing verdict are decoration, which depends on the locale and the
# checker's version; the exit status gives the verdict.

# The issue lines ("E:", "W:", "I:" or "P:", then the component and line) of
# `appstreamcli validate` on stdin, less the one this metainfo is known to
# give: Debian 12's AppStream predates the developer tag and notes it as
# unknown.
appstream_findings() {
    grep -E '^[EWIP]: ' | grep -vx 'I: org\.ostavrin\.ostavrin:[0-9]*: unknown-tag developer' || true
}

# The tag lines of a lintian report on stdin: a severity letter, a colon and
# the package (lintian's notes, such as the one that it runs as root, are not
# tags).
lintian_findings() {
    grep -E '^[EWIPX]: ' || true
}
