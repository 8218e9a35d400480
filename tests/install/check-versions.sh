#!/usr/bin/env bash
# One version, one history: the version CMake builds is the one the Debian
# changelog's latest entry, NEWS.md's latest heading and the AppStream metainfo's
# latest release give, each for the same day.
set -euo pipefail
build=$1 version=$2 source=$3
fail() { echo "$*"; exit 1; }

changelog=$source/debian/changelog
if command -v dpkg-parsechangelog > /dev/null; then
  debian=$(dpkg-parsechangelog -l "$changelog" -S Version)
  day=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
else
  debian=$(sed -n '1s/^zorek (\([^)]*\)).*/\1/p' "$changelog")
  day=
fi
[ "$debian" = "$version" ] || fail "debian/changelog is at $debian, the build at $version"

heading=$(grep -m1 '^## ' "$source/NEWS.md")
[[ $heading =~ ^##\ ([^ ]+)\ \((.*)\)$ ]] || fail "NEWS.md's latest heading is not '## VERSION (DAY)': $heading"
[ "${BASH_REMATCH[1]}" = "$version" ] || fail "NEWS.md is at ${BASH_REMATCH[1]}, the build at $version"
news_day=$(date -u -d "${BASH_REMATCH[2]}" +%F)

metainfo=$build/data/org.zorek.Zorek.metainfo.xml
release=$(grep -m1 '<release ' "$metainfo")
[[ $release =~ version=\"([^\"]+)\"\ date=\"([^\"]+)\" ]] || fail "no release in the metainfo: $release"
[ "${BASH_REMATCH[1]}" = "$version" ] || fail "the metainfo is at ${BASH_REMATCH[1]}, the build at $version"
[ "${BASH_REMATCH[2]}" = "$news_day" ] || fail "the metainfo's release is of ${BASH_REMATCH[2]}, NEWS.md's of $news_day"
if [ -n "$day" ]; then
  [ "$day" = "$news_day" ] || fail "debian/changelog's entry is of $day, NEWS.md's of $news_day"
fi
echo "version $version in every voice"
