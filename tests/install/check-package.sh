#!/usr/bin/env bash
# Builds the Debian package from the build and checks what Debian and a fresh
# machine ask of it: Depends naming every library the programs link (found by
# dpkg-shlibdeps), its files, and lintian without an error or a warning.
set -euo pipefail
build=$1
if ! command -v dpkg-shlibdeps > /dev/null; then
  echo "dpkg-dev is not installed: no package to check"
  exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/zorek_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsodium23 libsqlcipher0 libqt6core6 libqt6gui6 libqt6widgets6 libsimdjson \
  libxlsxwriter libmdb3 libzip4 xdg-utils qt6-qpa-plugins; do
  if ! grep -q "$library" <<< "$depends"; then
    echo "Depends lacks $library: $depends"
    exit 1
  fi
done
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/zorek ./usr/bin/zorek-admin ./usr/libexec/zorek/zorek-jet-reader \
  ./usr/share/man/man1/zorek.1.gz ./usr/share/man/man1/zorek-admin.1.gz \
  ./usr/share/doc/zorek/copyright ./usr/share/doc/zorek/changelog.gz \
  ./usr/share/doc/zorek/NEWS.md ./usr/share/doc/zorek/README.md; do
  if ! grep -qx -- "$file" <<< "$files"; then
    echo "the package lacks $file"
    exit 1
  fi
done
if command -v lintian > /dev/null; then
  # Tags of error and warning level only; lintian refuses nothing as root.
  tags=$(lintian "$deb" 2>/dev/null | grep -E '^[EW]: ' || true)
  if [ -n "$tags" ]; then
    echo "lintian: $tags"
    exit 1
  fi
fi
echo "package $(basename "$deb") complete"
