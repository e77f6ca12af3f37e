#!/usr/bin/env bash
# Fails when a C++ source or the page's JavaScript differs from the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' 'web/*.js' 'web/*.mjs' | xargs -0 clang-format --dry-run --Werror
