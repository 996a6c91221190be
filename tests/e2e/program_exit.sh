# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # exit_status is for the sourcing script
#
# Sourced by the end-to-end tests: how the program under test ended.

# Waits up to 5 s for the program PID, a child of this shell, to end. Sets
# exit_status to its exit status, or to nothing if it still runs.
# usage: wait_for_exit PID
wait_for_exit() {
    exit_status=
    for _ in $(seq 100); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1" && exit_status=0 || exit_status=$?
            return 0
        fi
        sleep 0.05
    done
}
