#!/bin/bash
# Runs one of the project's commands the way a newcomer meets it: in a fresh minimal Debian 12
# root (scripts/fresh-root.sh) with nothing installed but what the command installs itself,
# as root, with no display, on a copy of this checkout (its files as git has them, without
# builds) and ../shared beside it when there is one. The root goes again afterwards, also on
# failure or interrupt; whatever the command started in it is ended by process id.
#   scripts/in-fresh-root.sh COMMAND [ARGS...]      e.g. scripts/in-fresh-root.sh scripts/test.sh
# TURTLE_FRESH_ROOT_TIMEOUT bounds the command (default 1800 seconds). On failure, the folders
# of screenshots that failed end-to-end tests kept are copied to build/fresh-root-kept.
set -euo pipefail

project="$(cd "$(dirname "$0")/.." && pwd)"
source "$project/scripts/fresh-root.sh" in-fresh-root "$@"
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
bound="${TURTLE_FRESH_ROOT_TIMEOUT:-1800}"

# Tracked files and new ones not ignored, so that an uncommitted change is tested too; no
# build folder of the host's comes along.
mkdir "$root/project"
# shellcheck disable=SC2016 # the inner shell expands it
git -c safe.directory='*' -C "$project" ls-files -z --cached --others --exclude-standard |
    (cd "$project" && xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
    tar -C "$project" --null -T - -cf - | tar -C "$root/project" -xf -
if [ -d "$project/../shared" ]; then
    cp -a "$project/../shared" "$root/shared"
    chmod -R a-w "$root/shared"
fi

echo "== $* in a fresh Debian 12 root, bound to $bound s"
start=$SECONDS
status=0
# Waited for in the background: a shell runs its traps only once a foreground command has
# ended, so an interrupt would otherwise wait for the whole suite.
timeout --kill-after=30 "$bound" chroot "$root" env -i "${in_root_environment[@]}" CI=true \
    bash -c 'cd /project && exec "$@"' bash "$@" </dev/null &
wait $! || status=$?
[ "$status" -eq 124 ] && echo "in-fresh-root: $* did not end within $bound s" >&2
# What a failed end-to-end test kept (its screenshots) would go with the root: copied out.
if [ "$status" -ne 0 ]; then
    for kept in "$root"/tmp/tmp.*; do
        [ -n "$(find "$kept" -maxdepth 1 -name '*.ppm' -print -quit 2>/dev/null)" ] || continue
        mkdir -p "$project/build/fresh-root-kept"
        cp -a "$kept" "$project/build/fresh-root-kept/" &&
            echo "in-fresh-root: kept $project/build/fresh-root-kept/${kept##*/}" >&2
    done
fi
echo "== $* ended with status $status after $((SECONDS - start)) s in the fresh root"
exit "$status"
