#!/bin/bash
# Builds the Debian package from this tree in one go: installs what the build needs, builds
# Release from scratch in build/package and leaves the one .deb in dist/.
# Two runs on one commit give the same bytes, in whatever folder the tree lies: the time
# stamps all come from the last commit (SOURCE_DATE_EPOCH, which a caller may also set).
#   scripts/package.sh
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$source_dir/build/package"
dist_dir="$source_dir/dist"

"$source_dir/scripts/install-deps.sh" run
# dpkg-shlibdeps (dpkg-dev) and file find the package's library dependencies; git dates it.
"$source_dir/scripts/apt-install.sh" dpkg-dev file git

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH="$(git -C "$source_dir" log -1 --format=%ct)"
fi
export SOURCE_DATE_EPOCH
# Modes of what gets installed follow the umask for anything install() does not set itself.
umask 022
export LC_ALL=C.UTF-8 TZ=UTC

rm -rf "$build_dir"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTURTLE_TESTS=OFF -DTURTLE_BENCHMARKS=OFF -DTURTLE_FUZZ=OFF >/dev/null
cmake --build "$build_dir"
(cd "$build_dir" && cpack -G DEB)

mkdir -p "$dist_dir"
rm -f "$dist_dir"/*.deb
shopt -s nullglob
debs=("$build_dir"/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "cpack made ${#debs[@]} packages" >&2
    exit 1
fi
cp "${debs[0]}" "$dist_dir/"
echo "$dist_dir/$(basename "${debs[0]}")"
