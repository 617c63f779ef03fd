# Shared by the scripts of this folder, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [PACKAGE...]: installs those of the project's packages, and of these, that are missing. Without apt
# it only names them.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")
    wanted+=("$@")
    if ! command -v apt-get >/dev/null; then
        echo "This needs what Debian calls: ${wanted[*]}"
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: brings the targets up to date, or all of them. Writes to standard error only.
build() {
    local preset=$1
    shift
    install_packages
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
} >&2
