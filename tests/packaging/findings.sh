# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
#
# Sourced by the scripts that validate what is installed: the lines of a
# checker's report that carry a finding. Banners, blank lines and the
# closing verdict are decoration, which depends on the locale and the
# checker's version; the exit status gives the verdict.

# The issue lines ("E:", "W:", "I:" or "P:", then the component and line) of
# `appstreamcli validate` on stdin, less those this metainfo is known to
# give: Debian 12's AppStream predates the developer tag and notes it as
# unknown; Debian 13's notes that the developer_name tag, kept for Debian 12's
# software centres, is deprecated, and warns that no homepage is named, and
# none is, as the program has none published.
appstream_known=(
    'I: org\.ostavrin\.ostavrin:[0-9]*: unknown-tag developer'
    'I: org\.ostavrin\.ostavrin:[0-9]*: developer-name-tag-deprecated'
    'W: org\.ostavrin\.ostavrin:~: url-homepage-missing'
)
appstream_findings() {
    grep -E '^[EWIP]: ' | grep -vxE "$(
        IFS='|'
        echo "${appstream_known[*]}"
    )" || true
}

# Whether `appstreamcli validate` passed, from its exit status ($1) and its
# report on stdin: no finding but those above. Debian 13's fails a report
# whose one finding is the missing homepage, so its status alone is no
# verdict there; with no finding at all, the status is.
appstream_passes() {
    local report
    report=$(cat)
    [[ -z $(appstream_findings <<<"$report") ]] || return 1
    [[ $1 -eq 0 ]] || grep -qE '^[EWIP]: ' <<<"$report"
}

# The tag lines of a lintian report on stdin: a severity letter, a colon and
# the package (lintian's notes, such as the one that it runs as root, are not
# tags).
lintian_findings() {
    grep -E '^[EWIPX]: ' | grep -vxF "$lintian_known" || true
}
# Debian 13's lintian fails the metainfo with appstreamcli for the homepage
# it does not name (see appstream_findings); the metainfo's own checks, which
# accept that one finding alone, stand for it.
lintian_known='W: ostavrin: appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree".'

# Whether lintian passed, from its exit status ($1) and its report on stdin:
# no finding but the one above, which alone makes Debian 13's fail.
lintian_passes() {
    local report
    report=$(cat)
    [[ -z $(lintian_findings <<<"$report") ]] || return 1
    [[ $1 -eq 0 ]] || grep -qxF "$lintian_known" <<<"$report"
}
