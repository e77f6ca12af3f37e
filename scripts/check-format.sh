#!/usr/bin/env bash
# Fails when a C++ source, the page's JavaScript or the browser tests differ from the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' 'web/*.js' 'web/*.mjs' 'tests/web/*.mjs' 'tests/web/*.js' | xargs -0 clang-format --dry-run --Werror
