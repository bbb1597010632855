#!/usr/bin/env bash
# Runs the rendered narration back through a speech recogniser, since nobody can listen
# here: for each row, how many of its words the recogniser heard. Optional: needs
# Debian's pocketsphinx and pocketsphinx-en-us, which the build itself does not use.
# Its general English model is weak on lone words ("two" comes back as "to"), so
# compare the overall share of words heard, not single rows.
#
#   listen.sh ASSET_DIR [PHRASES_TSV] [JOBS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/lib.sh"

# heard ASSET_DIR PATH WORDS: prints "expected heard-of-them recognised-text".
heard() {
  local tmp text want got=0 w
  tmp=$(mktemp --suffix=.wav)
  sox -q "$1/$2" -r 16000 -c 1 -b 16 "$tmp" pad 0.3 0.3
  text=$(pocketsphinx_continuous -infile "$tmp" -logfn /dev/null 2>/dev/null | tr '\n' ' ')
  rm -f "$tmp"
  # Words that sound alike count as heard.
  text=" $(norm "$text") "
  want=$(norm "${3//|/ }")
  for w in $want; do [[ $text == *" $w "* ]] && got=$((got + 1)); done
  printf '%s\t%d\t%d\t%s\t%s\n' "$2" "$(wc -w <<< "$want")" "$got" "$3" "$text"
}
norm() {
  tr 'A-Z' 'a-z' <<< "$1" | tr -c 'a-z0-9\n' ' ' |
    sed -E 's/\b(to|too)\b/two/g; s/\bfor\b/four/g; s/\bate\b/eight/g; s/\bwon\b/one/g'
}

if [[ ${1:-} == --one ]]; then
  IFS=$'\t' read -r path words _ <<< "$3"
  heard "$2" "$path" "$words"
  exit
fi
need pocketsphinx_continuous sox
assets=$1 phrases=${2:-$here/../../assets/narration/phrases.tsv} jobs=${3:-$(nproc)}
grep -v '^#' "$phrases" | grep -v '^[[:space:]]*$' |
  xargs -d '\n' -n 1 -P "$jobs" bash "$here/listen.sh" --one "$assets" |
  sort > "${LISTEN_OUT:-/dev/stdout}"
