#!/usr/bin/env bash
# Compiles the help pages into one help file.
#
#   make-help.sh PROJECT.hhp WORK_DIR OUT.chm
#
# chmcmd reads the files its project lists beside the project and writes the file named by the
# project's "Compiled file" line relative to the folder it runs in. The project's folder is copied to
# WORK_DIR and compiled there as help.chm, so the source folder stays clean whatever that line says.
# chmcmd may exit 0 after a failure (and 217 with an empty file when a listed file is missing), and only
# warns about a file a page names that does not exist: each of these fails the build.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: make-help.sh PROJECT.hhp WORK_DIR OUT.chm" >&2
  exit 2
fi
project=$1 work=$2 out=$3
command -v chmcmd >/dev/null || { echo "make-help.sh: chmcmd is missing (Debian fp-utils)" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cp -R "$(dirname "$project")/." "$work/"
hhp=$work/$(basename "$project")
sed -i -e '/^Compiled file=/Id' -e '/^\[OPTIONS\]/Ia Compiled file=help.chm' "$hhp"

status=0
(cd "$work" && chmcmd "$(basename "$hhp")") >"$work/chmcmd.log" 2>&1 || status=$?
cat "$work/chmcmd.log"
if [ "$status" -ne 0 ]; then
  echo "make-help.sh: chmcmd failed with exit code $status" >&2
  exit 1
fi
if [ ! -s "$work/help.chm" ]; then
  echo "make-help.sh: chmcmd wrote no help file" >&2
  exit 1
fi
if grep -q "couldn't find it on disk" "$work/chmcmd.log"; then
  echo "make-help.sh: a help page names a file that does not exist" >&2
  exit 1
fi
mkdir -p "$(dirname "$out")"
cp "$work/help.chm" "$out.tmp"
mv "$out.tmp" "$out"
