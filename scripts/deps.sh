#!/usr/bin/env bash
# Installs the Debian packages Quorvex builds and runs with, where they are missing.
set -euo pipefail
# Build tools and libraries; at run time the Chinese fonts, Qt's Chinese texts (message boxes, the
# print dialog) and the desktop's opener for documents and the web page.
packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgtest-dev
          fonts-arphic-uming fonts-arphic-ukai qt6-translations-l10n xdg-utils)
[ "${1:-}" = "--with-xvfb" ] && packages+=(xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Quorvex needs these packages; install them as root with:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
