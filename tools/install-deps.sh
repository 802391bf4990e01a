#!/bin/sh
# Installs the Debian packages the game builds and runs with. Runs as any user: it raises
# privileges through sudo only for the steps that need them.
set -e
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "install-deps.sh: '$*' needs root; run this script as root or install sudo" >&2
    exit 1
  fi
}
PACKAGES="build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libcurl4
  libfreetype-dev libharfbuzz-dev
  zlib1g-dev libsqlite3-dev libjemalloc-dev nlohmann-json3-dev libglm-dev libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang lld llvm libclang-rt-14-dev locales
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi
# A decimal-comma locale, for the tests that check en-US number text whatever the host locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen 2>/dev/null || true
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null 2>&1 || true
fi
