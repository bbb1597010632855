#!/usr/bin/env bash
# Renders the narration table into the asset tree.
#
#   narrate.sh TABLE ASSET_DIR CACHE_DIR [JOBS]
#
# Each row of TABLE (path TAB words [TAB settings]) becomes ASSET_DIR/path. A row is
# rendered only when no cache entry exists for the hash of its words, its settings,
# the voice and this script, so editing one phrase re-renders one file. Missing rows
# are rendered by JOBS workers at once (default: every core), each running one
# festival process for its share, which saves loading the voice for every phrase.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/lib.sh"

readonly VOICE=voice_cmu_us_slt_arctic_hts
# Slower than the voice's own pace, for young listeners: 1 / 1.15.
readonly STRETCH=1.15
readonly HTS_RATE=0.87
readonly ESPEAK_SPEED=140
readonly KBPS=48
# Words the voice says its own way (the letter names), beside the phrase table.
LEXICON=$(cd "$here/../../assets/narration" && pwd)/lexicon.scm
readonly LEXICON

# pick_engine: festival with the HTS voice, else espeak-ng.
pick_engine() {
  if command -v festival >/dev/null 2>&1 && festival -b "($VOICE)" >/dev/null 2>&1; then
    echo festival
  elif command -v espeak-ng >/dev/null 2>&1; then
    echo espeak-ng
  else
    die "neither festival with $VOICE nor espeak-ng is installed (run scripts/setup)"
  fi
}

# scheme_string TEXT: TEXT as a quoted Scheme string.
scheme_string() {
  local s=${1//\\/\\\\}
  printf '"%s"' "${s//\"/\\\"}"
}

# synth_festival JOBFILE TMPDIR: one festival run writes TMPDIR/KEY.I.wav for piece I of each job,
# and beside it KEY.I.span: where its first sound starts and its last one ends (seconds).
synth_festival() {
  local jobs=$1 tmp=$2 key words opts i piece scm rate
  scm="$tmp/batch.scm"
  {
    echo "($VOICE)"
    echo "(load $(scheme_string "$LEXICON"))"
    echo "(Parameter.set 'Duration_Stretch $STRETCH)"
    echo "(define base_params hts_engine_params)"
    echo "(define (rate r) (set! hts_engine_params (append base_params (list (list \"-r\" r)))))"
    cat <<'SCM'
(define (say text file)
  (let ((u (utt.synth (eval (list 'Utterance 'Text text)))) (start nil) (end nil))
    (utt.save.wave u file 'riff)
    (mapcar (lambda (s)
              (if (not (string-equal (item.name s) "pau"))
                  (begin (if (not start) (set! start (item.feat s 'segment_start)))
                         (set! end (item.feat s 'end)))))
            (utt.relation.items u 'Segment))
    (if start
        (let ((fd (fopen (string-append file ".span") "w")))
          (format fd "%f %f\n" start end)
          (fclose fd)))))
SCM
    while IFS=$'\t' read -r key words opts; do
      rate=$(setting rate "$opts")
      echo "(rate ${rate:-$HTS_RATE})"
      i=0
      while IFS= read -r piece; do
        echo "(say $(scheme_string "$piece") \"$tmp/$key.$i.wav\")"
        i=$((i + 1))
      done < <(pieces "$words" "$opts")
    done < "$jobs"
  } > "$scm"
  festival -b "$scm" >/dev/null
}

# synth_espeak JOBFILE TMPDIR: the same with espeak-ng, one call per piece.
synth_espeak() {
  local jobs=$1 tmp=$2 key words opts i piece
  while IFS=$'\t' read -r key words opts; do
    i=0
    while IFS= read -r piece; do
      # The held letter names are festival words; espeak says a lone letter's name itself.
      piece=$(sed -E 's/\bsayletter([a-z])\b/\1/g' <<< "$piece")
      espeak-ng -v en-us -s "$ESPEAK_SPEED" -w "$tmp/$key.$i.wav" -- "$piece"
      i=$((i + 1))
    done < <(pieces "$words" "$opts")
  done < "$jobs"
}

# pieces WORDS SETTINGS: one line per piece to speak; paced rows split at "|".
pieces() {
  if [[ $(setting pace "$2") ]]; then
    tr '|' '\n' <<< "$1"
  else
    printf '%s\n' "$1"
  fi
}

# setting NAME SETTINGS: the value of NAME=VALUE among space-separated settings.
setting() {
  local kv
  for kv in $2; do
    [[ $kv == "$1="* ]] && { echo "${kv#*=}"; return; }
  done
  return 0
}

# trim_piece IN.wav OUT.wav: IN without its silent lead-in and tail, 20 ms kept before the
# first sound and 50 ms after the last, at the app's rate and 3 dB down.
trim_piece() {
  local in=$1 out=$2 full lead tail start end span
  full=$(soxi -D "$in")
  lead=$(sox -q "$in" -n silence 1 0.002 0.05% stat 2>&1 | awk '/Length/ { print $3 }')
  tail=$(sox -q "$in" -n reverse silence 1 0.002 0.05% stat 2>&1 | awk '/Length/ { print $3 }')
  start=$(awk -v f="$full" -v l="${lead:-0}" 'BEGIN { s = f - l - 0.02; print (s > 0 ? s : 0) }')
  end=$(awk -v t="${tail:-0}" -v f="$full" 'BEGIN { e = t + 0.05; print (e < f ? e : f) }')
  if [[ -s $in.span ]]; then
    read -r span < <(awk '{ print $1 - 0.03, $2 + 0.05 }' "$in.span")
    read -r start end < <(awk -v s="$start" -v e="$end" -v span="$span" \
      'BEGIN { split(span, p, " "); print (s > p[1] ? s : p[1]), (e < p[2] ? e : p[2]) }')
  fi
  sox -q "$in" -r "$CB_RATE" -c 1 -b 16 "$out" gain -3 trim "$start" ="$end"
}

# assemble KEY WORDS SETTINGS TMPDIR OUT: trims each piece, places paced pieces on their beats,
# levels the result and encodes it.
assemble() {
  local key=$1 words=$2 opts=$3 tmp=$4 out=$5 pace n i parts=() dur rest
  pace=$(setting pace "$opts")
  n=$(pieces "$words" "$opts" | wc -l)
  for ((i = 0; i < n; i++)); do
    # Trim the voice's own lead-in and tail so paced pieces start on their beat. The level
    # threshold is low and a margin stays, so a soft onset (the voice bar of a "b", the
    # first of an "s") is never cut; the voice's own timing of its sounds bounds it, so
    # a noisy lead-in is never kept.
    trim_piece "$tmp/$key.$i.wav" "$tmp/$key.$i.t.wav"
    if [[ $pace && $i -lt $((n - 1)) ]]; then
      dur=$(soxi -D "$tmp/$key.$i.t.wav")
      rest=$(awk -v p="$pace" -v d="$dur" 'BEGIN { r = p / 1000 - d; print (r > 0 ? r : 0) }')
      sox -q "$tmp/$key.$i.t.wav" "$tmp/$key.$i.p.wav" pad 0 "$rest"
      parts+=("$tmp/$key.$i.p.wav")
    else
      parts+=("$tmp/$key.$i.t.wav")
    fi
  done
  # A short lead-in keeps the first consonant, a short tail lets the last one ring out.
  sox -q "${parts[@]}" "$tmp/$key.wav" highpass 70 gain -n -1 pad 0.04 0.12
  encode_mp3 "$tmp/$key.wav" "$out" "$KBPS"
}

# worker JOBFILE: renders its share of the jobs into the cache.
worker() {
  local jobs=$1 tmp key words opts
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' RETURN
  case $CB_ENGINE in
    festival) synth_festival "$jobs" "$tmp" ;;
    espeak-ng) synth_espeak "$jobs" "$tmp" ;;
  esac
  while IFS=$'\t' read -r key words opts; do
    [[ -e $tmp/$key.0.wav ]] || die "no speech for: $words"
    assemble "$key" "$words" "$opts" "$tmp" "$CB_CACHE/$key.mp3"
  done < "$jobs"
}

main() {
  local table=$1 assets=$2 cache=$3 jobs=${4:-$(nproc)}
  local engine settings line path words opts k n=0 todo=0
  need sox soxi lame sha256sum
  [[ -r $table ]] || die "no narration table at $table"
  engine=$(pick_engine)
  settings="$engine $VOICE stretch=$STRETCH rate=$HTS_RATE espeak=$ESPEAK_SPEED kbps=$KBPS $(cat "$here/narrate.sh" "$here/lib.sh" "$LEXICON" | sha256sum | cut -c1-12)"
  mkdir -p "$cache"
  work=$(mktemp -d)  # global: the EXIT trap still needs it
  trap 'rm -rf "$work"' EXIT
  : > "$work/rows"
  : > "$work/todo"
  : > "$work/keys"
  while IFS= read -r line || [[ -n $line ]]; do
    [[ -z ${line//[[:space:]]/} || $line == \#* ]] && continue
    IFS=$'\t' read -r path words opts <<< "$line"
    [[ $path == audio/*.mp3 && -n ${words:-} ]] || die "bad row in $table: $line"
    grep -qx "$path" <(cut -f1 "$work/rows") && die "path listed twice in $table: $path"
    k=$(key "$settings" "$words" "${opts:-}")
    printf '%s\t%s\n' "$path" "$k" >> "$work/rows"
    echo "$k" >> "$work/keys"
    n=$((n + 1))
    if [[ ! -e $cache/$k.mp3 ]] && ! grep -q "^$k"$'\t' "$work/todo"; then
      printf '%s\t%s\t%s\n' "$k" "$words" "${opts:-}" >> "$work/todo"
      todo=$((todo + 1))
    fi
  done < "$table"

  if ((todo > 0)); then
    echo "narration: rendering $todo of $n phrases with $engine on $jobs workers"
    # Deal the jobs out round-robin so long and short phrases mix in every share.
    awk -v n="$jobs" -v dir="$work" '{ print > (dir "/share." (NR - 1) % n) }' "$work/todo"
    export CB_ENGINE=$engine CB_CACHE=$cache
    printf '%s\n' "$work"/share.* | xargs -d '\n' -P "$jobs" -n 1 bash "$here/narrate.sh" --worker
  fi
  while IFS=$'\t' read -r path k; do
    [[ -e $cache/$k.mp3 ]] || die "no rendering for $path"
    install_file "$cache/$k.mp3" "$assets/$path"
  done < "$work/rows"
  prune_cache "$cache" "$work/keys"
  echo "narration: $n files up to date ($todo rendered)"
}

if [[ ${1:-} == --worker ]]; then
  worker "$2"
else
  (($# >= 3)) || die "usage: narrate.sh TABLE ASSET_DIR CACHE_DIR [JOBS]"
  main "$@"
fi
