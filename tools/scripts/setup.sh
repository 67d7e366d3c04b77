# Shared by ./run, ./test and CI. Source it from the top of the project.

build_packages=(
  clang-16 cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev librsvg2-dev libcairo2-dev libopenal-dev
  libsqlite3-dev libbox2d-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev
  libglm-dev libfmt-dev libutf8proc-dev libspdlog-dev libcli11-dev
  fonts-mplus iso-flags-png-320x240 libegl1 libgl1 libgl1-mesa-dri
)
test_packages=(clang-format-16 libclang-rt-16-dev llvm-16 libgtest-dev libgmock-dev jq)

is_debian_12() { grep -qs '^ID=debian$' /etc/os-release && grep -qs '^VERSION_ID="12"$' /etc/os-release; }

# Installs whichever of the named packages are missing.
need_packages() {
  if ! is_debian_12; then
    echo "This is not Debian 12, so nothing is installed for you. You need the equivalents of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get -qq update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -y --no-install-recommends install "${missing[@]}" >&2
}

# build PRESET FOLDER. Progress goes to standard error, which leaves standard output to the program.
build() {
  [[ -f $2/build.ninja ]] || cmake --preset "$1" >&2
  cmake --build "$2" >&2
}
