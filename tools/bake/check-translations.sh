#!/bin/bash
# Checks that one string table says the same things in every language, and writes its keys to a file.
# Usage: check-translations.sh LOCALE_DIR TABLE KEYS_FILE
set -euo pipefail
export LC_ALL=C
root=$1 table=$2 keys=$3

# One line for each translated entry: its key, then its placeholders and tags in sorted order.
outline() {
    msgattrib --translated --no-fuzzy --no-obsolete --no-wrap --no-location "$1" | awk '
        function flush(    marks, count, i, j, mark, line) {
            if (key == "") return
            while (match(text, /\{[0-9]+\}|<\/?[a-z]+(=[^>]*)?>/)) {
                mark = substr(text, RSTART, RLENGTH)
                text = substr(text, RSTART + RLENGTH)
                for (i = ++count; i > 1 && marks[i - 1] > mark; i--) marks[i] = marks[i - 1]
                marks[i] = mark
            }
            line = key
            for (j = 1; j <= count; j++) line = line " " marks[j]
            print line
        }
        /^msgid /  { flush(); key = substr($0, 8, length($0) - 8); text = "" }
        /^msgstr / { text = substr($0, 9, length($0) - 9) }
        /^"/       { text = text substr($0, 2, length($0) - 2) }
        END        { flush() }' | sort
}

status=0
fail() { echo "$1" >&2; status=1; }

# Where there is a list of the languages that the settings offer, they are exactly the folders that hold tables.
if [ -f "$root/locales.yaml" ]; then
    listed=$(sed -n 's/.*code: *\([^,}]*\).*/\1/p' "$root/locales.yaml" | sort | xargs)
    present=$(find "$root" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | xargs)
    if [ "$listed" != "$present" ]; then
        fail "$root/locales.yaml: it lists the languages ($listed), but the folders are ($present)"
    fi
fi

reference=$(outline "$root/en/$table.po")
for folder in "$root"/*/; do
    file=$folder$table.po
    if [ ! -f "$file" ]; then
        fail "$file: the table is missing"
    elif ! grep -qi 'charset=UTF-8' "$file"; then
        fail "$file: the header must declare charset=UTF-8"
    elif ! difference=$(diff <(echo "$reference") <(outline "$file")); then
        fail "$file: keys, placeholders or tags differ from English (<) in this language (>):"
        grep '^[<>]' <<<"$difference" >&2
    fi
done
if strays=$(grep -v -e "^$table\." -e '^$' <<<"$reference"); then
    fail "$root/en/$table.po: these keys do not start with \"$table.\": $strays"
fi

[ $status = 0 ] || exit $status
mkdir -p "$(dirname "$keys")"
cut -d' ' -f1 <<<"$reference" >"$keys"
