#!/usr/bin/env bash
# Renders the music table with fluidsynth and the General MIDI soundfont.
#
#   music.sh TABLE TUNE_DIR ASSET_DIR CACHE_DIR MIDIGEN [JOBS]
#
# Each row (path TAB tune TAB loop|once) becomes ASSET_DIR/path. A tune is written as
# text (see midigen.cpp), turned into MIDI by MIDIGEN and played by fluidsynth. A loop is
# rendered three passes long and the middle pass is cut out: it carries the echo of the
# pass before it, so its end runs straight on into its start. A row is rendered again
# only when its tune, its mode, the soundfont or these tools change.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/lib.sh"

readonly SOUNDFONT=${CB_SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
readonly KBPS=64

# tune_text TUNE_DIR TUNE: the tune's text, from its file or from an inline row.
tune_text() {
  if [[ $2 == inline:* ]]; then
    tr ';' '\n' <<< "${2#inline:}"
  else
    [[ -r $1/$2 ]] || die "no tune file $1/$2"
    cat "$1/$2"
  fi
}

# render KEY MODE TUNE_FILE: one row into the cache.
render() {
  local k=$1 mode=$2 tune=$3 tmp pass
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' RETURN
  if [[ $mode == loop ]]; then
    pass=$("$CB_MIDIGEN" "$tune" "$tmp/t.mid" --repeat 3)
  else
    pass=$("$CB_MIDIGEN" "$tune" "$tmp/t.mid" --tail 4)
  fi
  fluidsynth -ni -q -r "$CB_RATE" -g 0.6 -o synth.chorus.active=0 -o synth.cpu-cores=1 \
    -F "$tmp/r.wav" "$SOUNDFONT" "$tmp/t.mid" >/dev/null
  if [[ $mode == loop ]]; then
    # The middle pass; both ends ramp over 5 ms so a player that pads the file with
    # silence does not click at the seam either.
    sox -V1 "$tmp/r.wav" -c 1 "$tmp/o.wav" trim "$pass" "$pass" \
      fade t 0.005 "$pass" 0.005 gain -n -2
  else
    sox -V1 "$tmp/r.wav" -c 1 "$tmp/s.wav" reverse silence 1 0.01 -55d reverse
    sox -V1 "$tmp/s.wav" "$tmp/o.wav" fade t 0 0 0.05 gain -n -2
  fi
  encode_mp3 "$tmp/o.wav" "$CB_CACHE/$k.mp3" "$KBPS"
}

main() {
  local table=$1 tunes=$2 assets=$3 cache=$4 midigen=$5 jobs=${6:-$(nproc)}
  local tools path tune mode k n=0 todo=0 line
  need fluidsynth sox lame sha256sum
  [[ -r $SOUNDFONT ]] || die "no soundfont at $SOUNDFONT (run scripts/setup)"
  [[ -x $midigen ]] || die "no midigen at $midigen"
  tools=$(cat "$here/music.sh" "$here/lib.sh" "$midigen" | sha256sum | cut -c1-12)
  mkdir -p "$cache"
  work=$(mktemp -d)  # global: the EXIT trap still needs it
  trap 'rm -rf "$work"' EXIT
  : > "$work/rows"; : > "$work/todo"; : > "$work/keys"
  while IFS= read -r line || [[ -n $line ]]; do
    [[ -z ${line//[[:space:]]/} || $line == \#* ]] && continue
    IFS=$'\t' read -r path tune mode <<< "$line"
    [[ $path == audio/*.mp3 && -n ${tune:-} ]] || die "bad row in $table: $line"
    [[ ${mode:-} == loop || ${mode:-} == once ]] || die "mode must be loop or once: $line"
    n=$((n + 1))
    tune_text "$tunes" "$tune" > "$work/$n.tune"
    k=$(key "$tools" "$SOUNDFONT" "$mode" "$(cat "$work/$n.tune")")
    printf '%s\t%s\n' "$path" "$k" >> "$work/rows"
    echo "$k" >> "$work/keys"
    if [[ ! -e $cache/$k.mp3 ]]; then
      printf '%s %s %s\n' "$k" "$mode" "$work/$n.tune" >> "$work/todo"
      todo=$((todo + 1))
    fi
  done < "$table"
  if ((todo > 0)); then
    echo "music: rendering $todo of $n on $jobs workers"
    export CB_CACHE=$cache CB_MIDIGEN=$midigen
    xargs -P "$jobs" -L 1 bash "$here/music.sh" --one < "$work/todo"
  fi
  while IFS=$'\t' read -r path k; do
    [[ -e $cache/$k.mp3 ]] || die "no rendering for $path"
    install_file "$cache/$k.mp3" "$assets/$path"
  done < "$work/rows"
  prune_cache "$cache" "$work/keys"
  echo "music: $n files up to date ($todo rendered)"
}

if [[ ${1:-} == --one ]]; then
  shift
  render "$@"
else
  (($# >= 5)) || die "usage: music.sh TABLE TUNE_DIR ASSET_DIR CACHE_DIR MIDIGEN [JOBS]"
  main "$@"
fi
