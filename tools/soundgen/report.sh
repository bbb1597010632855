#!/usr/bin/env bash
# Looks over the generated sound tree, since nobody can listen to it here: every file's
# duration and loudness, flagging silent files, and narration whose length does not fit
# its words (a voice that skipped or garbled them speaks far too short or too long).
#
#   report.sh ASSET_DIR [PHRASES_TSV]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/lib.sh"
assets=$1
phrases=${2:-$here/../../assets/narration/phrases.tsv}
[[ -d $assets/audio ]] || die "no audio tree under $assets"
bad=0 n=0
words_of() { awk -F'\t' -v p="$1" '$1 == p { print $2 "\t" $3 }' "$phrases"; }
printf '%-52s %8s %8s  %s\n' file seconds rms note
while IFS= read -r f; do
  rel=${f#"$assets/"}
  dur=$(soxi -D "$f")
  rms=$(sox "$f" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
  note=""
  awk -v r="$rms" 'BEGIN { exit !(r < 0.005) }' && note="SILENT"
  awk -v d="$dur" 'BEGIN { exit !(d < 0.15 || d > 40) }' && note="$note LENGTH"
  row=$(words_of "$rel")
  if [[ -n $row && $row != *pace=* ]]; then
    # About 2 to 4.5 syllable-ish words a second at the slowed pace; letters are one word.
    count=$(cut -f1 <<< "$row" | wc -w)
    awk -v d="$dur" -v w="$count" 'BEGIN { r = d / w; exit !(r < 0.22 || r > 1.6) }' && note="$note PACE($count words)"
  fi
  [[ -n $note ]] && bad=$((bad + 1))
  n=$((n + 1))
  printf '%-52s %8.2f %8.4f  %s\n' "$rel" "$dur" "$rms" "$note"
done < <(find "$assets/audio" -name '*.mp3' | sort)
echo "report: $n files, $bad flagged"
((bad == 0))
