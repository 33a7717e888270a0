#!/usr/bin/env bash
# check-hoop-docs.sh HOOP MANPAGE COMPLETION...
# Fails when the manual page or a shell completion misses a command or option that
# `hoop --help` or `hoop COMMAND --help` lists (in English, with no settings read).
set -euo pipefail
hoop=$1
man=$2
shift 2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOOPSCOPE_HOME=$home LC_ALL=C LANG=C
unset LC_MESSAGES LANGUAGE

# The manual page's source with groff's escaped hyphens as plain ones.
man_text=$(sed 's/\\-/-/g' "$man")
problems=()

# Options a help text lists: -x or --word at the start of a word, outside `quoted examples`
# (which may show another program's options, as `find -print0`).
options_of() {
    sed 's/`[^`]*`//g' | grep -oE '(^|[[:space:],[(])--?[A-Za-z][A-Za-z0-9-]*' | sed -E 's/^[[:space:],[(]//' | sort -u
}

usage=$("$hoop" --help)
commands=$(echo "$usage" | sed -n '/^commands:/,/^$/p' | sed -nE 's/^  ([a-z0-9-]+) .*/\1/p')
[ -n "$commands" ] || { echo "check-hoop-docs: no commands in hoop --help"; exit 1; }

in_man() { # WHAT NAME: NAME must be in the manual page
    grep -qE -- "(^|[^A-Za-z0-9-])$2([^A-Za-z0-9-]|$)" <<< "$man_text" \
        || problems+=("the manual page lacks $1 $2")
}
check() { # WHAT NAME: NAME must be in the manual page and in every completion
    in_man "$1" "$2"
    for completion in "${completions[@]}"; do
        grep -qE -- "(^|[^A-Za-z0-9-])$2([^A-Za-z0-9-]|$)" "$completion" \
            || problems+=("$(basename "$completion") lacks $1 $2")
    done
}
completions=("$@")

for option in $(echo "$usage" | options_of) --version; do
    check option "$option"
done
in_man option -V
for command in $commands; do
    check command "$command"
    help=$("$hoop" "$command" --help)
    for option in $(echo "$help" | options_of); do
        check "option of $command" "$option"
    done
done

if [ ${#problems[@]} -gt 0 ]; then
    printf 'check-hoop-docs: %s\n' "${problems[@]}"
    exit 1
fi
echo "check-hoop-docs: $(echo "$commands" | wc -w) commands and their options are documented and completed"
