#!/bin/bash
# Installs the Debian packages named on the command line that are missing, then checks that
# each one really is installed. Uses sudo only when not run as root, and stops with one line
# when that is needed and there is none.
#   scripts/apt-install.sh PACKAGE...
set -euo pipefail

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for package in "$@"; do
    installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "turtle: missing packages (${missing[*]}): run this as root, or install sudo" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
# Another apt-get (an unattended upgrade, a second script) may hold the lock for a while.
apt=(apt-get -o DPkg::Lock::Timeout=300)
# Without a fresh package list, apt-get install can succeed and install nothing.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"

for package in "${missing[@]}"; do
    installed "$package" || { echo "Could not install $package" >&2; exit 1; }
done
