# Shared by ./run, ./test and .ci/run. Source it from the repository's root.

# Qt wants a private runtime folder, which a session without a desktop (a console, ssh, a container) may lack.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=/tmp/runtime-$(id -u)
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Installing packages needs root: run this as root once, or install sudo" >&2
        return 1
    fi
}

install_packages() {
    local package missing=()
    for package in $(grep -v '^#' scripts/packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    # Node may come from elsewhere, with npm; Debian's nodejs comes without it.
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -gt 0 ] || return 0
    say "Installing ${#missing[@]} packages"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [targets...]
build() {
    local preset=$1
    shift
    say "Building"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}

on_virtual_display() {
    xvfb-run --auto-servernum --server-args='-screen 0 2560x2560x24 -noreset' "$@"
}
