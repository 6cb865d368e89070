#!/usr/bin/env bash
# Installs every package the project needs (Debian 12, as root), then configures and builds.
# Safe to run again: apt skips what is installed and the build is incremental.
# Usage: scripts/setup.sh [build-dir]   (default: build; BIKEGAME_SANITIZE=ON for ASan+UBSan)
set -euo pipefail

cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends \
  libbox2d-dev libbullet-dev libpugixml-dev libcurl4-openssl-dev libsqlite3-dev \
  nlohmann-json3-dev libcpp-httplib-dev libsdl2-dev libsdl2-ttf-dev libstb-dev zlib1g-dev libcli11-dev \
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core pkg-config cmake g++ ninja-build sqlite3

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBIKEGAME_SANITIZE="${BIKEGAME_SANITIZE:-OFF}"
cmake --build "$BUILD_DIR" -j "$(nproc)"
