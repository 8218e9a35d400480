#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and its
# users look for: the programs, the Jet reader, the desktop entry, the metainfo,
# the icons, the man pages and the license; the validators where installed.
set -euo pipefail
build=$1
version=$2
source=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

id=org.zorek.Zorek
for file in bin/zorek bin/zorek-admin libexec/zorek/zorek-jet-reader \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/16x16/apps/$id.png \
  share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
  share/man/man1/zorek.1.gz share/man/man1/zorek-admin.1.gz share/doc/zorek/copyright \
  share/doc/zorek/changelog.gz; do
  if [ ! -e "$prefix/$file" ]; then
    echo "not installed: $file"
    exit 1
  fi
done
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop"
fi
if command -v appstreamcli > /dev/null; then
  # With the network as a user's machine has it: the metainfo names no address
  # for the validator to reach.
  appstreamcli validate "$prefix/share/metainfo/$id.metainfo.xml" > /dev/null
fi
grep -q "release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml"
"$prefix/bin/zorek-admin" --version | grep -qx "zorek-admin $version"
"$prefix/bin/zorek" --version | grep -qx "zorek $version"
# The installed programs find their Jet reader in the helpers' folder.
cp "$source/tests/store/jet/full.mdb" "$prefix/Info.mdb"
env -u ZOREK_JET_READER "$prefix/bin/zorek-admin" migrate "$prefix/Info.mdb" | grep -q "^Migrated"
echo "installed tree complete"
