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

# synth_festival JOBFILE TMPDIR: one festival run writes TMPDIR/KEY.I.wav for piece I of each job.
synth_festival() {
  local jobs=$1 tmp=$2 key words opts i piece scm
  scm="$tmp/batch.scm"
  {
    echo "($VOICE)"
    echo "(Parameter.set 'Duration_Stretch $STRETCH)"
    echo "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" $HTS_RATE))))"
    echo "(define (say text file) (utt.save.wave (utt.synth (eval (list 'Utterance 'Text text))) file 'riff))"
    while IFS=$'\t' read -r key words opts; do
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

# assemble KEY WORDS SETTINGS TMPDIR OUT: trims each piece, places paced pieces on their beats,
# levels the result and encodes it.
assemble() {
  local key=$1 words=$2 opts=$3 tmp=$4 out=$5 pace n i parts=() dur rest
  pace=$(setting pace "$opts")
  n=$(pieces "$words" "$opts" | wc -l)
  for ((i = 0; i < n; i++)); do
    # Trim the voice's own lead-in and tail so paced pieces start on their beat.
    sox -q "$tmp/$key.$i.wav" -r "$CB_RATE" -c 1 -b 16 "$tmp/$key.$i.t.wav" gain -3 \
      silence 1 0.005 0.2% reverse silence 1 0.005 0.2% reverse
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
  settings="$engine $VOICE stretch=$STRETCH rate=$HTS_RATE espeak=$ESPEAK_SPEED kbps=$KBPS $(cat "$here/narrate.sh" "$here/lib.sh" | sha256sum | cut -c1-12)"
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
