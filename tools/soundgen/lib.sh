# shellcheck shell=bash
# Shared helpers of the sound generator; sourced by narrate.sh, effects.sh and music.sh.
# Every sound of the app ends as MP3, mono, 22050 Hz, the mixer's output rate.

readonly CB_RATE=22050

# die MESSAGE...: stop the whole run with a message on stderr.
die() { echo "soundgen: $*" >&2; exit 1; }

# need PROGRAM...: fail early, naming the Debian package set, when a tool is missing.
need() {
  local p
  for p in "$@"; do
    command -v "$p" >/dev/null 2>&1 || die "$p is missing (run scripts/setup)"
  done
}

# key TEXT...: short content hash, the name of a cache entry.
key() { printf '%s\x1f' "$@" | sha256sum | cut -c1-20; }

# encode_mp3 IN.wav OUT.mp3 [KBPS]: mono, 22050 Hz, constant bit rate; written under a
# temporary name first so an interrupted run never leaves half a file behind.
encode_mp3() {
  local in=$1 out=$2 kbps=${3:-48} tmp
  tmp=$(mktemp "${out}.XXXXXX.wav")
  sox -q -G "$in" -r "$CB_RATE" -c 1 -b 16 "$tmp" || { rm -f "$tmp"; return 1; }
  # A silent or empty result means a broken recipe or voice: stop rather than ship it.
  local rms
  rms=$(sox "$tmp" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
  awk -v r="${rms:-0}" 'BEGIN { exit !(r >= 0.005) }' || { rm -f "$tmp"; die "silent result for $out (RMS ${rms:-none})"; }
  lame --quiet -m m --cbr -b "$kbps" --resample 22.05 "$tmp" "${out}.part" || { rm -f "$tmp" "${out}.part"; return 1; }
  rm -f "$tmp"
  mv -f "${out}.part" "$out"
}

# install_file SRC DEST: copy into the asset tree only when the content differs, so
# unchanged files keep their time stamps.
install_file() {
  local src=$1 dest=$2
  cmp -s "$src" "$dest" 2>/dev/null && return 0
  mkdir -p "$(dirname "$dest")"
  cp -f "$src" "$dest.part" && mv -f "$dest.part" "$dest"
}

# prune_cache DIR KEYS_FILE: drop cache entries that no row uses any more.
prune_cache() {
  local dir=$1 keys=$2 f k
  for f in "$dir"/*.mp3; do
    [[ -e $f ]] || continue
    k=$(basename "$f" .mp3)
    grep -qx "$k" "$keys" || rm -f "$f"
  done
}
