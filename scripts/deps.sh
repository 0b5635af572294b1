#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when missing.
set -euo pipefail

# ccache keeps compiled objects between builds and clones; pybind11-dev and
# python3-dev build the Python modules; pkg-config checks the installed
# packages; libcli11-dev parses the command lines of the tools;
# nlohmann-json3-dev writes the project's JSON documents, which the tests
# validate with python3-jsonschema. graphviz draws the dependency graph of the
# documentation (its dot program is looked up when the graph is drawn); the
# browser tests run chromium-headless-shell, with fonts-dejavu-core for the
# text of the screenshots. scdoc turns the manual pages into roff, which man-db
# shows; bash-completion loads the completion scripts, which the tests also try
# in tmux; dpkg-dev and file let CPack build the Debian packages, which lintian
# checks.
packages=(cmake ninja-build ccache g++ libgtest-dev libgmock-dev python3 python3-dev pybind11-dev pkg-config
          chromium-headless-shell libcli11-dev nlohmann-json3-dev python3-jsonschema graphviz
          fonts-dejavu-core scdoc man-db bash-completion tmux dpkg-dev file lintian)
if [ "$#" -gt 0 ]; then packages+=("$@"); fi

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

echo "installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
