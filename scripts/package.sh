#!/usr/bin/env bash
# Builds the Debian packages duzadediv6, duzadediv6-dev and python3-duzadediv6
# into build/packages/ (PACKAGE_DIR chooses another folder). They are built in
# a folder of their own, build/package-build/ (PACKAGE_BUILD_DIR), configured
# as Debian builds packages: prefix /usr, the hardening flags of
# dpkg-buildflags, no RPATH, the Python modules for Debian's python3 in its
# dist-packages, no tests; only what the packages hold is compiled.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PACKAGE_BUILD_DIR:-$root/build/package-build}"
out="${PACKAGE_DIR:-$root/build/packages}"
"$root/scripts/deps.sh"

# Debian's flags without debugging information, which the packages strip; from
# the project folder, which they map to "." in the binaries, whatever the caller's.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS="hardening=+all" DEB_CXXFLAGS_MAINT_STRIP="-g"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) -DNDEBUG"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_RPATH=ON \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DDUZ_BUILD_TESTS=OFF \
  -DPython3_EXECUTABLE=/usr/bin/python3 -DDUZ_PYTHON_INSTALL_DIR=lib/python3/dist-packages \
  >/dev/null
# The installed targets and the files beside them; not the benchmarks and
# test libraries that "all" would build too.
cmake --build "$build" --parallel --target duzadediv6_tool duvidiv_tool zavedurud \
  duvidiv_python zavedurud_python duzadediv6_python man_pages package_changelog

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
ls "$out"/*.deb
