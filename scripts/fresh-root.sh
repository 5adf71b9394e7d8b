# shellcheck shell=bash
# A throw-away copy of a bare Debian 12 root, for checks of what a user installs there: the
# root is bootstrapped once from the host's own mirror and kept, with the packages apt
# downloads, in $TURTLE_INSTALL_CACHE (default /var/cache/turtle-install-check).
#   source scripts/fresh-root.sh NAME DEB      (as root)
# Sets root (the copy, with /proc, /dev, the apt cache and the X sockets mounted), work (its
# folder, removed on exit), suites (the host's bookworm suites) and in_root COMMAND...;
# DEB lies in the root's /tmp.
check_name="$1"
check_deb="$2"

cache="${TURTLE_INSTALL_CACHE:-/var/cache/turtle-install-check}"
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
# leaves a half-made root for the next one to trust.
if [ ! -d "$cache/root" ]; then
    echo "Bootstrapping Debian 12 from $mirror into $cache/root (once)"
    rm -rf "$cache/root.new"
    debootstrap --variant=minbase bookworm "$cache/root.new" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
        { tail -n 30 "$cache/debootstrap.log" >&2; exit 1; }
    rm -f "$cache/root.new"/var/cache/apt/archives/*.deb
    mv "$cache/root.new" "$cache/root"
fi

work="$(mktemp -d /var/tmp/turtle-$check_name.XXXXXX)"
root="$work/root"
mounts=()
cleanup() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}"
    done
    # Only once nothing is mounted in it any more may the copy go.
    if ! grep -q " $work/" /proc/self/mounts; then rm -rf "$work"; fi
}
trap cleanup EXIT

cp -a "$cache/root" "$root"
mount_in() { # mount_in TARGET MOUNT-ARGS...
    mkdir -p "$root$1"
    mount "${@:2}" "$root$1"
    mounts+=("$root$1")
}
mount_in /proc -t proc proc
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /var/cache/apt/archives --bind "$cache/archives"
mkdir -p "$root/tmp/.X11-unix"
mount_in /tmp/.X11-unix --bind /tmp/.X11-unix

printf 'deb %s main\n' "${suites[@]}" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$check_deb" "$root/tmp/"
# A throw-away root need not survive a power cut: dpkg's syncs are most of the install time.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/turtle-$check_name"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
