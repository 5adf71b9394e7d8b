#!/bin/bash
# Installs the Debian packages named on the command line that are missing, then checks that
# each one really is installed. Uses sudo only when not run as root.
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
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "Installing: ${missing[*]}"
# Without a fresh package list, apt-get install can succeed and install nothing.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"

for package in "${missing[@]}"; do
    installed "$package" || { echo "Could not install $package" >&2; exit 1; }
done
