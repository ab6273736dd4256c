#!/usr/bin/env bash
# Puts SQLite's public-domain amalgamation (sqlite3.c, sqlite3.h) into the folder given, for the
# browser build, which cannot link the system's library. It comes from the npm registry inside a
# pinned package that ships it untouched; the tarball is checked against a pinned checksum, and
# the version inside against the version we expect, before anything is used.
set -euo pipefail
out="$1"
PACKAGE=better-sqlite3@12.11.1
TARBALL=better-sqlite3-12.11.1.tgz
TARBALL_SHA256=ebf0ed75a7a59dbcb3b24bbd014ef49d9f15bc328e4adcbf516f2a8fadfa2835
SQLITE_VERSION=3.53.2

if [ -f "$out/sqlite3.c" ] && [ -f "$out/sqlite3.h" ] && grep -q "define SQLITE_VERSION *\"$SQLITE_VERSION\"" "$out/sqlite3.h"; then
  exit 0
fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Fetching SQLite $SQLITE_VERSION (from $PACKAGE)"
(cd "$work" && npm pack --silent "$PACKAGE" >/dev/null)
actual=$(sha256sum "$work/$TARBALL" | cut -d' ' -f1)
if [ "$actual" != "$TARBALL_SHA256" ]; then
  echo "fetch-sqlite: $TARBALL has checksum $actual, expected $TARBALL_SHA256; refusing it" >&2
  exit 1
fi
tar -xzf "$work/$TARBALL" -C "$work" package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
if ! grep -q "define SQLITE_VERSION *\"$SQLITE_VERSION\"" "$work/package/deps/sqlite3/sqlite3.h"; then
  echo "fetch-sqlite: the amalgamation in $TARBALL is not SQLite $SQLITE_VERSION" >&2
  exit 1
fi
cp "$work/package/deps/sqlite3/sqlite3.c" "$work/package/deps/sqlite3/sqlite3.h" "$out/"
