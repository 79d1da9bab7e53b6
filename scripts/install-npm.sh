#!/usr/bin/env bash
# Installs the npm packages of third_party/npm (pinned by its lock file) into
# third_party/npm/node_modules, once: a second run with the same lock file returns at once.
set -euo pipefail
cd "$(dirname "$0")/../third_party/npm"

stamp=node_modules/.installed-lock
if [ -f "$stamp" ] && cmp -s package-lock.json "$stamp"; then
  exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "npm is missing: it comes with Debian's npm package (scripts/install-deps.sh installs it)." >&2
  exit 1
fi
echo "Installing npm packages: $(sed -n 's/^    "\(.*\)": "\(.*\)",\{0,1\}$/\1@\2/p' package.json | tr '\n' ' ')"
npm ci --no-audit --no-fund --loglevel=error
cp package-lock.json "$stamp"
