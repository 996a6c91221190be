#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those that are missing.
# usage: tools/setup.sh build|test
set -euo pipefail

build_packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev fonts-dejavu-core)
test_packages=(xvfb xdotool x11-utils imagemagick libx11-dev desktop-file-utils appstream man-db
    binutils-mingw-w64-x86-64 clang libclang-rt-14-dev)

case "${1:-}" in
build) wanted=("${build_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 build|test" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null; then
    sudo=(sudo)
else
    echo "These packages are missing and neither root nor sudo is available to install them:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
