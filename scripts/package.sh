#!/bin/bash
# Builds the Debian packages from this tree in one go: installs what the build needs, builds
# Release from scratch in build/package and leaves both .debs in dist/: turtle, the program,
# and libturtle-dev, the turtle module for one's own programs.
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
# Installed under /usr, the libraries go to Debian's multiarch folder.
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTURTLE_TESTS=OFF -DTURTLE_BENCHMARKS=OFF -DTURTLE_FUZZ=OFF >/dev/null
cmake --build "$build_dir"
(cd "$build_dir" && cpack -G DEB)

mkdir -p "$dist_dir"
rm -f "$dist_dir"/*.deb
shopt -s nullglob
debs=("$build_dir"/*.deb)
if [ ${#debs[@]} -ne 2 ]; then
    echo "cpack made ${#debs[@]} packages, not 2" >&2
    exit 1
fi
for deb in "${debs[@]}"; do
    cp "$deb" "$dist_dir/"
    echo "$dist_dir/$(basename "$deb")"
done
