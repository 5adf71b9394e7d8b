# shellcheck shell=bash
# A throw-away copy of a bare Debian 12 root (debootstrap's minbase, nothing added), for what
# must hold on a machine that has only what the project's own scripts install: the suite in
# CI, the program's package, a learner's first build. The root is bootstrapped once from the
# host's own mirror and kept, with the packages apt downloads, in $TURTLE_FRESH_ROOT_CACHE
# (default /var/cache/turtle-fresh-root); every run works on a new copy of it, which goes
# again on exit, interrupt or failure.
#   source scripts/fresh-root.sh NAME "$@"
# As any other user the calling script runs again through sudo, with its own arguments.
# Sets root (the copy, with /proc, /dev, /dev/pts, /dev/shm, a private /tmp and the apt
# cache mounted), work (its folder) and in_root COMMAND... (a plain root login's environment).
#   fresh_root_share_x11             the host's X sockets in the root, for an X server outside
#   fresh_root_take FILE             copies FILE into the root's /tmp
#   fresh_root_stop_leftovers        ends, by process id, what still runs inside the root
#   fresh_root_package PATTERN [DEB] the package to check: DEB, or the one dist/PATTERN
fresh_root_name="$1"
fresh_root_scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null ||
        { echo "$fresh_root_name: needs root for debootstrap, chroot and mount; run it as root" >&2; exit 1; }
    exec sudo --preserve-env=TURTLE_FRESH_ROOT_CACHE "$0" "${@:2}"
fi

"$fresh_root_scripts/apt-install.sh" debootstrap

cache="${TURTLE_FRESH_ROOT_CACHE:-/var/cache/turtle-fresh-root}"
mkdir -p "$cache/archives"

# The host's own Debian mirror and bookworm suites, from either sources format.
suites_of_host() {
    {
        cat /etc/apt/sources.list 2>/dev/null || true
        for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] && cat "$f"
        done
    } | awk '
        /^deb[ \t]/ { u = $2; if (u ~ /^\[/) { u = $3; s = $4 } else s = $3
                      if (s ~ /^bookworm/) print u, s; next }
        /^URIs:/ { n = split(substr($0, 6), uris, " ") }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i ~ /^bookworm/) for (j = 1; j <= n; j++) print uris[j], $i }
        /^$/ { n = 0 }' | sort -u
}
mapfile -t suites < <(suites_of_host)
[ ${#suites[@]} -gt 0 ] || { echo "no bookworm entry in the host's apt sources" >&2; exit 1; }
mirror="$(printf '%s\n' "${suites[@]}" | awk '$2 == "bookworm" {print $1; exit}')"
[ -n "$mirror" ] || { echo "the host's apt sources have no plain bookworm suite" >&2; exit 1; }

# Bootstrapped once into a side folder and moved into place, so an interrupted run never
# leaves a half-made root for the next one to trust; two runs at once bootstrap once.
(
    flock 9
    if [ ! -d "$cache/root" ]; then
        echo "Bootstrapping Debian 12 from $mirror into $cache/root (once)"
        rm -rf "$cache/root.new"
        debootstrap --variant=minbase bookworm "$cache/root.new" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
            { tail -n 30 "$cache/debootstrap.log" >&2; exit 1; }
        rm -f "$cache/root.new"/var/cache/apt/archives/*.deb
        rm -rf "$cache/root.new"/var/lib/apt/lists/*
        mv "$cache/root.new" "$cache/root"
    fi
) 9>"$cache/.lock"

work="$(mktemp -d "/var/tmp/turtle-$fresh_root_name.XXXXXX")"
root="$work/root"
mounts=()

# Process ids of everything whose root directory is inside the copy.
pids_in_root() {
    local link
    for link in /proc/[0-9]*/root; do
        case "$(readlink "$link" 2>/dev/null)" in
        "$root" | "$root"/*) link="${link#/proc/}" && echo "${link%/root}" ;;
        esac
    done
}

fresh_root_stop_leftovers() {
    local pids
    pids="$(pids_in_root)"
    [ -n "$pids" ] || return 0
    # shellcheck disable=SC2086 # one id a word
    kill -TERM $pids 2>/dev/null || true
    for _ in $(seq 20); do
        [ -n "$(pids_in_root)" ] || return 0
        sleep 0.25
    done
    # shellcheck disable=SC2046
    kill -KILL $(pids_in_root) 2>/dev/null || true
    sleep 0.2
}

fresh_root_cleanup() {
    local i
    fresh_root_stop_leftovers
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}"
    done
    # Only once nothing is mounted in it any more may the copy go.
    if ! grep -q " $work/" /proc/self/mounts; then rm -rf --one-file-system "$work"; fi
}
trap fresh_root_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

cp -a "$cache/root" "$root"
mount_in() { # mount_in TARGET MOUNT-ARGS...
    mkdir -p "$root$1"
    mount "${@:2}" "$root$1"
    mounts+=("$root$1")
}
mount_in /proc -t proc proc
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm -t tmpfs -o mode=1777,nosuid,nodev shm
mount_in /tmp -t tmpfs -o mode=1777,nosuid,nodev tmp
mount_in /var/cache/apt/archives --bind "$cache/archives"

printf 'deb %s main\n' "${suites[@]}" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# A throw-away root need not survive a power cut: dpkg's syncs are most of the install time.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/turtle-fresh-root"
# As on a machine where nothing like systemd runs: no daemon starts from a package's install.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

in_root_environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    HOME=/root LANG=C.UTF-8)
for variable in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
    [ -n "${!variable:-}" ] && in_root_environment+=("$variable=${!variable}")
done
in_root() { chroot "$root" env -i "${in_root_environment[@]}" "$@"; }

fresh_root_share_x11() {
    mount_in /tmp/.X11-unix --bind /tmp/.X11-unix
}

fresh_root_take() {
    cp "$1" "$root/tmp/"
}

# Sets deb to the package to check: the one given, or the only dist/PATTERN.
fresh_root_package() {
    local pattern="$1" found
    deb="${2:-}"
    if [ -z "$deb" ]; then
        shopt -s nullglob
        # shellcheck disable=SC2206 # the pattern is a glob on purpose
        found=("$fresh_root_scripts"/../dist/$pattern)
        shopt -u nullglob
        [ ${#found[@]} -eq 1 ] ||
            { echo "expected one $pattern in dist/, found ${#found[@]}" >&2; exit 1; }
        deb="${found[0]}"
    fi
    [ -f "$deb" ] || { echo "no such package: $deb" >&2; exit 1; }
    deb="$(realpath "$deb")"
}
