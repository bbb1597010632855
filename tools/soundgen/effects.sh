#!/usr/bin/env bash
# Synthesises the app's sound effects with sox.
#
#   effects.sh ASSET_DIR CACHE_DIR [JOBS]
#
# The table at the bottom names each file and the recipe (a function below, with its
# arguments) that makes it. A file is made again only when the hash of its recipe's
# text, its arguments and the shared helpers changes. Adding an effect is one row,
# plus a recipe when none of the existing ones fits.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/lib.sh"

# ---- helpers: every recipe writes a 22050 Hz mono WAV to its first argument -----------

# gen OUT LEN SYNTH... [: EFFECT...]: one synth call, then effects after a lone ":".
gen() {
  local out=$1 len=$2 synth=() fx=()
  shift 2
  while (($#)) && [[ $1 != : ]]; do synth+=("$1"); shift; done
  (($#)) && shift
  fx=("$@")
  sox -V1 -R -n -r "$CB_RATE" -c 1 -b 16 "$out" synth "$len" "${synth[@]}" gain -10 "${fx[@]}"
}

# fx IN OUT EFFECT...: run effects on a file.
# Starts 6 dB down: the recipes end by levelling the result anyway.
fx() { local in=$1 out=$2; shift 2; sox -V1 -R "$in" "$out" gain -6 "$@"; }

# layer OUT DELAY:FILE...: mixes the files, each starting DELAY seconds in.
layer() {
  local out=$1 d f i=0 parts=()
  shift
  for df in "$@"; do
    d=${df%%:*} f=${df#*:}
    sox -V1 "$f" "$out.l$i.wav" pad "$d" 0
    parts+=("$out.l$i.wav")
    i=$((i + 1))
  done
  if ((${#parts[@]} == 1)); then
    mv "${parts[0]}" "$out"
  else
    sox -V1 -m "${parts[@]}" "$out"
    rm -f "${parts[@]}"
  fi
}

# vibrato SECONDS RATE CENTS: bend arguments that wobble the pitch RATE times a second.
vibrato() {
  awk -v len="$1" -v rate="$2" -v cents="$3" 'BEGIN {
    half = 0.5 / rate; sign = 1; t = 0
    while (t + half <= len - 0.02) { printf "0,%d,%.3f ", sign * cents, half; sign = -sign; t += half }
  }'
}

# seamless IN OUT LEN XFADE: a loop of LEN seconds whose end runs into its start: the
# XFADE seconds after LEN are cross-faded over its head. Both ends then ramp over a few
# milliseconds, so a player that pads the file with silence does not click either.
seamless() {
  local in=$1 out=$2 len=$3 x=$4
  sox -V1 "$in" "$out.body.wav" trim 0 "$len" fade q "$x"
  sox -V1 "$in" "$out.tail.wav" trim "$len" "$x" fade q 0 "$x" "$x"
  sox -V1 -m -v 1 "$out.body.wav" -v 1 "$out.tail.wav" "$out.mix.wav"
  sox -V1 "$out.mix.wav" "$out" trim 0 "$len" fade t 0.005 "$len" 0.005
  rm -f "$out.body.wav" "$out.tail.wav" "$out.mix.wav"
}

# ---- recipes -------------------------------------------------------------------------

# An electric school bell: a metallic tone hammered twenty times a second.
school_bell() {
  gen "$1.a.wav" 1.6 sine 1250 sine mix 2980 sine mix 4330 : tremolo 22 95 gain -8
  fx "$1.a.wav" "$1" highpass 500 fade t 0.01 1.6 0.3 reverb 30 gain -n -1
  rm -f "$1.a.wav"
}

# bell OUT FREQ LEN: one struck bell, inharmonic partials dying away.
bell() {
  gen "$1" "$3" sine "$2" sine mix "$(awk -v f="$2" 'BEGIN{print f*2.76}')" \
    sine mix "$(awk -v f="$2" 'BEGIN{print f*5.4}')" : gain -12 fade l 0.002 "$3" "$3"
}

# Wind chimes: bells of a pentatonic scale falling one after another.
chimes() {
  local f i=0 parts=() d
  for f in 1568 1319 1175 1047 1397 1760 1319 1568; do
    bell "$1.$i.wav" "$f" 1.8
    d=$(awk -v i="$i" 'BEGIN{print i*0.16 + (i%3)*0.03}')
    parts+=("$d:$1.$i.wav")
    i=$((i + 1))
  done
  layer "$1.m.wav" "${parts[@]}"
  fx "$1.m.wav" "$1" reverb 50 gain -n -1
  rm -f "$1".[0-9].wav "$1.m.wav"
}

# A creaking hinge: a stick-slip pulse train through a wooden resonance.
creak() {
  gen "$1.a.wav" 0.9 square 28:75 5 0 12 : bandpass 1100 3q bandpass 2400 4q gain -n -3
  fx "$1.a.wav" "$1" fade t 0.05 0.9 0.2 reverb 20 gain -n -1
  rm -f "$1.a.wav"
}

# whinny OUT LEN FROM TO: a horse's neigh, a buzzy falling cry with a fast tremble.
whinny() {
  # shellcheck disable=SC2046
  gen "$1.a.wav" "$2" sawtooth "$3:$4" : bend $(vibrato "$2" 9 90) \
    bandpass 1000 1.2q bandpass 2500 2q tremolo 11 40 fade t 0.08 "$2" "$(awk -v l="$2" 'BEGIN{print (l < 0.8 ? l / 2 : 0.4)}')" gain -n -3
  fx "$1.a.wav" "$1" reverb 20 gain -n -1
  rm -f "$1.a.wav"
}

# hoof OUT: one clip or clop, a hollow wooden knock.
hoof() {
  gen "$1" 0.09 sine 900:500 sine mix 1700:900 : fade l 0 0.09 0.085 gain -10
}

# The rocking horse: a neigh, then six swings of clip-clop.
rocking_horse() {
  local parts=() i t
  whinny "$1.n.wav" 1.1 780 420
  hoof "$1.h.wav"
  fx "$1.h.wav" "$1.l.wav" pitch -300
  for ((i = 0; i < 12; i++)); do
    t=$(awk -v i="$i" 'BEGIN{print 0.9 + i*0.4}')
    if ((i % 2)); then parts+=("$t:$1.l.wav"); else parts+=("$t:$1.h.wav"); fi
  done
  layer "$1.m.wav" "0:$1.n.wav" "${parts[@]}"
  fx "$1.m.wav" "$1" gain -n -1
  rm -f "$1".[nhlm].wav
}

# The neigh alone (the orchard's horse).
neigh() {
  whinny "$1.n.wav" 1.3 820 400
  fx "$1.n.wav" "$1" gain -n -1
  rm -f "$1.n.wav"
}

# beep OUT FREQ LEN: a square-wave beep.
beep() { gen "$1" "$3" square "$2" : lowpass 3000 fade t 0.005 "$3" 0.02 gain -14; }

# whirr OUT LEN FROM TO: a small servo motor.
whirr() { gen "$1" "$2" sawtooth "$3:$4" : lowpass 1500 tremolo 40 30 fade t 0.03 "$2" 0.05 gain -18; }

# clank OUT: a metal foot set down.
clank() { gen "$1" 0.15 square 180 sine mix 733 sine mix 1510 : fade l 0 0.15 0.14 highpass 150 gain -14; }

# The toy robot walking: beeps, servo whirrs and clanking feet for its 5.5 s walk.
robot() {
  beep "$1.b1.wav" 880 0.12
  beep "$1.b2.wav" 660 0.12
  beep "$1.b3.wav" 1320 0.18
  whirr "$1.w1.wav" 0.5 180 320
  whirr "$1.w2.wav" 0.5 320 180
  clank "$1.c.wav"
  local parts=("0:$1.b1.wav" "0.15:$1.b2.wav" "0.3:$1.b3.wav") t i
  for ((i = 0; i < 8; i++)); do
    t=$(awk -v i="$i" 'BEGIN{print 0.6 + i*0.62}')
    parts+=("$t:$1.w$((i % 2 + 1)).wav" "$(awk -v t="$t" 'BEGIN{print t+0.5}'):$1.c.wav")
  done
  parts+=("5.2:$1.b2.wav" "5.35:$1.b3.wav")
  layer "$1.m.wav" "${parts[@]}"
  fx "$1.m.wav" "$1" gain -n -1
  rm -f "$1".b[123].wav "$1".w[12].wav "$1.c.wav" "$1.m.wav"
}

# The toy helicopter: rotor chop and turbine whine for its 4-second circle
# (125 frames at 30 frames a second is 4.17 s; the sound ends with the flight).
helicopter() {
  gen "$1.r.wav" 4.2 brownnoise : lowpass 900 tremolo 14 100 tremolo 14 100 gain -n -4
  gen "$1.t.wav" 4.2 sine 1900 sine mix 3800 : tremolo 14 30 gain -30
  layer "$1.m.wav" "0:$1.r.wav" "0:$1.t.wav"
  fx "$1.m.wav" "$1" trim 0 4.17 fade h 0.3 4.17 0.4 gain -n -1
  rm -f "$1.r.wav" "$1.t.wav" "$1.m.wav"
}

# explosion OUT LEN CUTOFF: a bang: a thump and a noise burst dying away.
explosion() {
  gen "$1.n.wav" "$2" brownnoise : lowpass "$3" overdrive 10 fade l 0.005 "$2" "$(awk -v l="$2" 'BEGIN{print l-0.01}')" gain -n -2
  gen "$1.t.wav" 0.5 sine 90:35 : fade l 0 0.5 0.48 gain -4
  layer "$1.m.wav" "0:$1.n.wav" "0:$1.t.wav"
  fx "$1.m.wav" "$1" reverb 40 gain -n -1
  rm -f "$1.n.wav" "$1.t.wav" "$1.m.wav"
}

# crunch OUT BITES LEN: bites into something crisp: a quick run of dry cracks.
crunch() {
  local parts=() i t
  for ((i = 0; i < $2; i++)); do
    gen "$1.$i.wav" 0.05 whitenoise : bandpass "$((1800 + (i * 977) % 2200))" 1.5q fade l 0 0.05 0.045 gain -3
    t=$(awk -v i="$i" -v n="$2" -v l="$3" 'BEGIN{srand(i + n); print i * l / n + rand() * 0.02}')
    parts+=("$t:$1.$i.wav")
  done
  layer "$1.m.wav" "${parts[@]}"
  fx "$1.m.wav" "$1" gain -n -1
  rm -f "$1".[0-9].wav "$1".[0-9][0-9].wav "$1.m.wav"
}

# ping OUT FREQ: a bright little ping, a piece snapping into place.
ping() {
  bell "$1.b.wav" "$2" 0.6
  fx "$1.b.wav" "$1" reverb 30 gain -n -1
  rm -f "$1.b.wav"
}

# fanfare OUT: four bells climbing a chord, a puzzle finished.
fanfare() {
  bell "$1.1.wav" 1047 0.5
  bell "$1.2.wav" 1319 0.5
  bell "$1.3.wav" 1568 0.5
  bell "$1.4.wav" 2093 1.0
  layer "$1.m.wav" "0:$1.1.wav" "0.12:$1.2.wav" "0.24:$1.3.wav" "0.36:$1.4.wav"
  fx "$1.m.wav" "$1" reverb 40 gain -n -1
  rm -f "$1".[1-4].wav "$1.m.wav"
}

# The dolphin: a fast train of clicks and a rising whistle.
dolphin() {
  gen "$1.c.wav" 0.5 square 40 5 0 3 : highpass 2500 fade t 0 0.5 0.1 gain -10
  gen "$1.w.wav" 0.6 sine 4200:7800 : bend 0.3,-300,0.2 fade t 0.05 0.6 0.15 gain -12
  layer "$1.m.wav" "0:$1.c.wav" "0.45:$1.w.wav"
  fx "$1.m.wav" "$1" gain -n -1
  rm -f "$1.c.wav" "$1.w.wav" "$1.m.wav"
}

# firework OUT WHISTLE_FROM WHISTLE_TO RISE: a whistle climbing, a bang and crackle.
firework() {
  gen "$1.w.wav" "$4" sine "$2:$3" : fade t 0.05 "$4" 0.05 gain -16
  explosion "$1.b.wav" 1.2 2500
  local parts=() i t
  for ((i = 0; i < 14; i++)); do
    gen "$1.c$i.wav" 0.02 whitenoise : highpass 3000 fade l 0 0.02 0.018 gain -12
    t=$(awk -v i="$i" -v r="$4" 'BEGIN{srand(i * 7 + r * 10); print r + 0.15 + rand() * 0.9}')
    parts+=("$t:$1.c$i.wav")
  done
  layer "$1.m.wav" "0:$1.w.wav" "$4:$1.b.wav" "${parts[@]}"
  fx "$1.m.wav" "$1" gain -n -1
  rm -f "$1.w.wav" "$1.b.wav" "$1".c*.wav "$1.m.wav"
}

# whoosh OUT LEN: air swept past, noise through a rising band.
whoosh() {
  gen "$1" "$2" pinknoise : bandpass 900 0.8q fade h "$(awk -v l="$2" 'BEGIN{print l*0.6}')" "$2" "$(awk -v l="$2" 'BEGIN{print l*0.4}')" gain -n -3
}

# thud OUT FREQ LEN: a soft knock, a ball landing.
thud() { gen "$1" "$3" sine "$2:$(awk -v f="$2" 'BEGIN{print f*0.6}')" : fade l 0 "$3" "$(awk -v l="$3" 'BEGIN{print l*0.95}')" gain -4; }

# A golf swing: the swish of the club, then the tock of the ball.
golf_swing() {
  whoosh "$1.w.wav" 0.45
  gen "$1.t.wav" 0.06 sine 2200 sine mix 3400 : fade l 0 0.06 0.055 gain -6
  layer "$1.m.wav" "0:$1.w.wav" "0.4:$1.t.wav"
  fx "$1.m.wav" "$1" gain -n -1
  rm -f "$1.w.wav" "$1.t.wav" "$1.m.wav"
}

# A ball dropping into the hole: bounces coming quicker and softer.
ball_drop() {
  thud "$1.t.wav" 420 0.12
  layer "$1.m.wav" "0:$1.t.wav" "0.32:$1.t.wav" "0.55:$1.t.wav" "0.7:$1.t.wav" "0.8:$1.t.wav"
  fx "$1.m.wav" "$1" fade t 0 0.95 0.35 gain -n -1
  rm -f "$1.t.wav" "$1.m.wav"
}

# ghost OUT FROM TO LEN: a hollow "oooooh", wavering and echoing.
ghost() {
  # shellcheck disable=SC2046
  gen "$1.a.wav" "$4" sine "$2:$3" sine mix "$(awk -v f="$2" 'BEGIN{print f*2}')" : \
    bend $(vibrato "$4" 5 60) tremolo 3 40 fade h 0.4 "$4" 0.6 gain -12
  fx "$1.a.wav" "$1" reverb 80 echo 0.8 0.7 200 0.35 gain -n -1
  rm -f "$1.a.wav"
}

# A cheering crowd: a swell of voices and clapping hands.
cheers() {
  gen "$1.v.wav" 2.6 pinknoise : bandpass 1300 0.7q tremolo 6 60 tremolo 4.3 40 fade h 0.3 2.6 1.0 gain -n -6
  local parts=("0:$1.v.wav") i t
  gen "$1.c.wav" 0.03 whitenoise : bandpass 1800 1q fade l 0 0.03 0.028 gain -8
  for ((i = 0; i < 30; i++)); do
    t=$(awk -v i="$i" 'BEGIN{srand(i * 13 + 1); print rand() * 2.0}')
    parts+=("$t:$1.c.wav")
  done
  layer "$1.m.wav" "${parts[@]}"
  fx "$1.m.wav" "$1" reverb 40 gain -n -1
  rm -f "$1.v.wav" "$1.c.wav" "$1.m.wav"
}

# A light switch: the two clicks of a toggle.
light_switch() {
  gen "$1.c.wav" 0.012 whitenoise : highpass 1500 fade l 0 0.012 0.011 gain -3
  layer "$1.m.wav" "0:$1.c.wav" "0.045:$1.c.wav"
  fx "$1.m.wav" "$1" pad 0 0.1 gain -n -1
  rm -f "$1.c.wav" "$1.m.wav"
}

# A zip pulled: teeth clicking past faster and faster.
zip() {
  gen "$1.a.wav" 0.55 square 70:220 5 0 6 : bandpass 3200 1q highpass 900 fade t 0.02 0.55 0.08 gain -n -2
  fx "$1.a.wav" "$1" gain -n -1
  rm -f "$1.a.wav"
}

# sweep OUT FROM TO LEN: a round "whoop" glide, a lid coming open or shut.
sweep() {
  gen "$1.a.wav" "$4" sine "$2:$3" sine mix "$(awk -v f="$2" 'BEGIN{print f*1.5}'):$(awk -v f="$3" 'BEGIN{print f*1.5}')" : fade t 0.02 "$4" 0.1 gain -10
  fx "$1.a.wav" "$1" reverb 20 gain -n -1
  rm -f "$1.a.wav"
}

# penguin OUT FROM TO LEN: a nasal squawk.
penguin() {
  # shellcheck disable=SC2046
  gen "$1.a.wav" "$4" sawtooth "$2:$3" : bend $(vibrato "$4" 14 70) bandpass 900 1q bandpass 1800 2q fade t 0.02 "$4" 0.06 gain -n -3
  fx "$1.a.wav" "$1" gain -n -1
  rm -f "$1.a.wav"
}

# tick OUT FREQ: one tick of a clock, a woodblock click.
tick() {
  gen "$1.a.wav" 0.05 sine "$2" sine mix "$(awk -v f="$2" 'BEGIN{print f*2.3}')" : fade l 0 0.05 0.048 gain -6
  fx "$1.a.wav" "$1" pad 0 0.05 gain -n -3
  rm -f "$1.a.wav"
}

# soft_tick OUT FREQ: a quiet tick, a crayon picked up.
soft_tick() {
  tick "$1.t.wav" "$2"
  fx "$1.t.wav" "$1" gain -n -14
  rm -f "$1.t.wav"
}

# soft_fill OUT: a short, quiet swish, a region of the colouring book filled.
soft_fill() {
  gen "$1.a.wav" 0.3 pinknoise : highpass 500 lowpass 2200 fade h 0.06 0.3 0.2 gain -n -1
  gen "$1.b.wav" 0.3 sine 660:990 : fade h 0.03 0.3 0.22 gain -22
  layer "$1.m.wav" "0:$1.a.wav" "0:$1.b.wav"
  fx "$1.m.wav" "$1" gain -n -15
  rm -f "$1.a.wav" "$1.b.wav" "$1.m.wav"
}

# traced_cheer OUT: bells climbing over a short, light cheer, a glyph traced.
traced_cheer() {
  fanfare "$1.f.wav"
  cheers "$1.c.wav"
  fx "$1.c.wav" "$1.q.wav" trim 0 1.4 fade t 0 1.4 0.6 gain -10
  layer "$1.m.wav" "0:$1.f.wav" "0.15:$1.q.wav"
  fx "$1.m.wav" "$1" gain -n -1
  rm -f "$1.f.wav" "$1.c.wav" "$1.q.wav" "$1.m.wav"
}

# hit OUT FREQ: a bonk on a shape, pitched per shape.
hit() {
  gen "$1.a.wav" 0.35 sine "$2:$(awk -v f="$2" 'BEGIN{print f*0.7}')" sine mix "$(awk -v f="$2" 'BEGIN{print f*2.1}')" : fade l 0 0.35 0.33 gain -6
  fx "$1.a.wav" "$1" reverb 15 gain -n -1
  rm -f "$1.a.wav"
}

# chuffs OUT COUNT FIRST LAST: a steam engine's puffs, FIRST to LAST seconds apart.
chuffs() {
  local parts=() i t=0.0 gap
  gen "$1.p.wav" 0.18 brownnoise : highpass 300 lowpass 2500 fade l 0.01 0.18 0.16 gain -4
  for ((i = 0; i < $2; i++)); do
    parts+=("$t:$1.p.wav")
    gap=$(awk -v a="$3" -v b="$4" -v i="$i" -v n="$2" 'BEGIN{print a + (b - a) * i / (n - 1)}')
    t=$(awk -v t="$t" -v g="$gap" 'BEGIN{print t + g}')
  done
  layer "$1" "${parts[@]}"
  rm -f "$1.p.wav"
}

# whistle OUT LEN: a steam whistle, two close tones.
whistle() { gen "$1" "$2" sawtooth 740 sawtooth mix 880 : lowpass 2500 fade t 0.05 "$2" 0.15 gain -16; }

# The train leaving: whistle, then chuffs speeding up as it goes.
train_depart() {
  whistle "$1.w.wav" 1.2
  chuffs "$1.c.wav" 24 0.5 0.18
  layer "$1.m.wav" "0:$1.w.wav" "1.1:$1.c.wav"
  fx "$1.m.wav" "$1" fade t 0 0 1.5 gain -n -1
  rm -f "$1.w.wav" "$1.c.wav" "$1.m.wav"
}

# The train arriving: chuffs slowing, a brake squeal and a hiss of steam.
train_arrive() {
  chuffs "$1.c.wav" 8 0.22 0.5
  gen "$1.s.wav" 0.8 sine 2900 sine mix 3150 : tremolo 9 40 fade t 0.1 0.8 0.3 gain -20
  gen "$1.h.wav" 1.0 whitenoise : highpass 2500 fade t 0.05 1.0 0.6 gain -14
  layer "$1.m.wav" "0:$1.c.wav" "2.0:$1.s.wav" "2.6:$1.h.wav"
  fx "$1.m.wav" "$1" gain -n -1
  rm -f "$1.c.wav" "$1.s.wav" "$1.h.wav" "$1.m.wav"
}

# A superhero's whoosh and a rising "zing".
superhero() {
  whoosh "$1.w.wav" 0.5
  gen "$1.z.wav" 0.45 sine 500/1500 sine mix 1000/3000 : fade t 0.02 0.45 0.15 gain -14
  layer "$1.m.wav" "0:$1.w.wav" "0.2:$1.z.wav"
  fx "$1.m.wav" "$1" reverb 30 gain -n -1
  rm -f "$1.w.wav" "$1.z.wav" "$1.m.wav"
}

# A speedboat passing: an engine drone that rises and falls in pitch and volume.
speedboat() {
  gen "$1.e.wav" 4.9 sawtooth 140:95 : lowpass 1200 tremolo 30 40 gain -8
  gen "$1.n.wav" 4.9 pinknoise : highpass 1500 gain -24
  layer "$1.m.wav" "0:$1.e.wav" "0:$1.n.wav"
  fx "$1.m.wav" "$1" fade q 1.6 4.9 2.6 gain -n -1
  rm -f "$1.e.wav" "$1.n.wav" "$1.m.wav"
}

# The zebra's bray: a hee and a haw, twice.
zebra() {
  whinny "$1.h.wav" 0.35 950 850
  whinny "$1.w.wav" 0.45 420 330
  layer "$1.m.wav" "0:$1.h.wav" "0.35:$1.w.wav" "0.85:$1.h.wav" "1.2:$1.w.wav"
  fx "$1.m.wav" "$1" gain -n -1
  rm -f "$1.h.wav" "$1.w.wav" "$1.m.wav"
}

# meow OUT: a cat: "mi-aow", the pitch rising and falling through an opening vowel.
meow() {
  gen "$1.a.wav" 0.8 sawtooth 520 : bend 0,500,0.3 0.3,-800,0.5 bandpass 1100 1.5q bandpass 2600 3q fade t 0.05 0.8 0.25 gain -n -3
  fx "$1.a.wav" "$1" gain -n -1
  rm -f "$1.a.wav"
}

# chirp OUT FROM TO LEN: one quick bird note.
chirp() { gen "$1" "$4" sine "$2:$3" : fade h 0.01 "$4" 0.02 gain -10; }

# birdcall OUT SEED NOTES: a call of NOTES chirps, shaped by SEED.
birdcall() {
  local parts=() i t=0 a b l
  for ((i = 0; i < $3; i++)); do
    read -r a b l < <(awk -v s="$2" -v i="$i" 'BEGIN{srand(s * 31 + i); print int(2500 + rand() * 2500), int(2500 + rand() * 3000), 0.05 + rand() * 0.08}')
    chirp "$1.$i.wav" "$a" "$b" "$l"
    parts+=("$t:$1.$i.wav")
    t=$(awk -v t="$t" -v l="$l" -v s="$2" -v i="$i" 'BEGIN{srand(s + i * 3); print t + l + 0.02 + rand() * 0.06}')
  done
  layer "$1.m.wav" "${parts[@]}"
  fx "$1.m.wav" "$1" reverb 20 gain -n -2
  rm -f "$1".[0-9].wav "$1".[0-9][0-9].wav "$1.m.wav"
}

# A balloon popping: a sharp crack with a little air.
pop() {
  gen "$1.a.wav" 0.12 whitenoise : highpass 600 fade l 0 0.12 0.115 gain -n -1
  fx "$1.a.wav" "$1" reverb 15 gain -n -1
  rm -f "$1.a.wav"
}

# A scary sting: a low dissonant cluster that swells and trembles.
scary() {
  gen "$1.a.wav" 2.2 sawtooth 65.4 sawtooth mix 69.3 sawtooth mix 92.5 sawtooth mix 138.6 sawtooth mix 146.8 : \
    lowpass 1800 tremolo 9 50 fade p 0.05 2.2 1.2 gain -n -4
  gen "$1.s.wav" 1.0 sawtooth 1800/1200 : bandpass 2000 1q tremolo 12 50 fade t 0.05 1.0 0.5 gain -24
  layer "$1.m.wav" "0:$1.a.wav" "0.05:$1.s.wav"
  fx "$1.m.wav" "$1" reverb 60 gain -n -1
  rm -f "$1.a.wav" "$1.s.wav" "$1.m.wav"
}

# A cannon shot: a heavy boom.
cannon() { explosion "$1" 0.9 600; }

# A volcano: a rumble that swells into booms.
volcano() {
  gen "$1.r.wav" 3.5 brownnoise : lowpass 250 tremolo 3 60 fade t 1.2 3.5 1.2 gain -n -3
  explosion "$1.b.wav" 1.6 500
  layer "$1.m.wav" "0:$1.r.wav" "1.0:$1.b.wav" "1.7:$1.b.wav"
  fx "$1.m.wav" "$1" gain -n -1
  rm -f "$1.r.wav" "$1.b.wav" "$1.m.wav"
}

# A mouse-click loop for the robot's joints: one click in a third of a second.
joint_click() {
  gen "$1.c.wav" 0.015 whitenoise : bandpass 2500 2q fade l 0 0.015 0.014 gain -6
  fx "$1.c.wav" "$1" pad 0.01 0.31 gain -n -3
  rm -f "$1.c.wav"
}

# Birdsong for the orchard: a run of calls, about 2 s.
bird_song() {
  birdcall "$1.a.wav" 11 6
  birdcall "$1.b.wav" 12 5
  layer "$1.m.wav" "0:$1.a.wav" "1.0:$1.b.wav"
  fx "$1.m.wav" "$1" gain -n -1
  rm -f "$1.a.wav" "$1.b.wav" "$1.m.wav"
}

# An x-ray machine's hum: a low mains drone with a soft buzz, closed into a loop.
xray_hum() {
  gen "$1.a.wav" 2.5 sine 120 sine mix 240 sawtooth mix 360 : lowpass 1400 tremolo 6 20 gain -n -6
  seamless "$1.a.wav" "$1.s.wav" 2 0.5
  fx "$1.s.wav" "$1" gain -n -6
  rm -f "$1.a.wav" "$1.s.wav"
}

# A toy train's toot: the steam whistle, short and bright.
toot() {
  whistle "$1.w.wav" 0.35
  fx "$1.w.wav" "$1" reverb 20 gain -n -1
  rm -f "$1.w.wav"
}

# A splash: water thrown up and falling back in drops.
splash() {
  gen "$1.a.wav" 0.5 pinknoise : highpass 500 lowpass 5000 fade p 0.01 0.5 0.4 gain -n -3
  local parts=("0:$1.a.wav") i t
  for ((i = 0; i < 6; i++)); do
    t=$(awk -v i="$i" 'BEGIN{srand(i * 5 + 3); print 0.15 + rand() * 0.4}')
    gen "$1.d$i.wav" 0.05 sine "$((900 + i * 170)):$((1800 + i * 260))" : fade l 0.002 0.05 0.04 gain -14
    parts+=("$t:$1.d$i.wav")
  done
  layer "$1.m.wav" "${parts[@]}"
  fx "$1.m.wav" "$1" reverb 25 gain -n -1
  rm -f "$1.a.wav" "$1".d*.wav "$1.m.wav"
}

# A found answer: two bells leaping up and a little sparkle.
right_answer() {
  bell "$1.1.wav" 1319 0.4
  bell "$1.2.wav" 1976 0.7
  bell "$1.3.wav" 2637 0.5
  layer "$1.m.wav" "0:$1.1.wav" "0.1:$1.2.wav" "0.22:$1.3.wav"
  fx "$1.m.wav" "$1" reverb 30 gain -n -1
  rm -f "$1".[1-3].wav "$1.m.wav"
}

# A clink: a spoon tapped on metal, a high bell that dies at once.
clink() {
  bell "$1.b.wav" 2794 0.35
  fx "$1.b.wav" "$1" reverb 10 gain -n -2
  rm -f "$1.b.wav"
}

# A ship's bell: two strokes, the boat has arrived.
ship_bell() {
  bell "$1.b.wav" 880 1.4
  layer "$1.m.wav" "0:$1.b.wav" "0.32:$1.b.wav"
  fx "$1.m.wav" "$1" reverb 30 gain -n -2
  rm -f "$1.b.wav" "$1.m.wav"
}

# A bicycle bell: "ring-ring", a thumb flicking the striker twice.
bike_bell() {
  gen "$1.a.wav" 0.35 sine 2650 sine mix 3980 sine mix 5300 : tremolo 28 70 fade l 0.002 0.35 0.3 gain -10
  layer "$1.m.wav" "0:$1.a.wav" "0.22:$1.a.wav"
  fx "$1.m.wav" "$1" reverb 15 gain -n -3
  rm -f "$1.a.wav" "$1.m.wav"
}

# A crayon on paper: a soft, quick back-and-forth rub.
scribble() {
  gen "$1.a.wav" 0.4 pinknoise : bandpass 2600 1.2q tremolo 11 90 fade t 0.03 0.4 0.12 gain -n -8
  fx "$1.a.wav" "$1" gain -n -6
  rm -f "$1.a.wav"
}

# boing OUT FROM TO LEN: a spring let go, its pitch wobbling as it settles.
boing() {
  # shellcheck disable=SC2046
  gen "$1.a.wav" "$4" sine "$2:$3" sine mix "$(awk -v f="$2" 'BEGIN{print f*2.02}'):$(awk -v f="$3" 'BEGIN{print f*2.02}')" : \
    bend $(vibrato "$4" 14 160) fade l 0.005 "$4" "$(awk -v l="$4" 'BEGIN{print l*0.8}')" gain -8
  fx "$1.a.wav" "$1" gain -n -2
  rm -f "$1.a.wav"
}

# toss OUT: a ball flicked up out of a hand, a quick airy swish.
toss() {
  gen "$1.a.wav" 0.16 pinknoise : bandpass 2400 1.2q fade h 0.03 0.16 0.1 gain -n -6
  fx "$1.a.wav" "$1" gain -n -6
  rm -f "$1.a.wav"
}

# pat OUT FREQ: a ball landing in a palm, a soft fleshy pat.
pat() {
  gen "$1.a.wav" 0.09 sine "$2:$(awk -v f="$2" 'BEGIN{print f*0.7}')" : fade l 0 0.09 0.085 gain -4
  gen "$1.n.wav" 0.03 brownnoise : lowpass 1200 fade l 0 0.03 0.028 gain -10
  layer "$1.m.wav" "0:$1.a.wav" "0:$1.n.wav"
  fx "$1.m.wav" "$1" pad 0 0.03 gain -n -5
  rm -f "$1.a.wav" "$1.n.wav" "$1.m.wav"
}

# slide_whistle OUT FROM TO LEN: a swanee whistle gliding, a clown's joke.
slide_whistle() {
  # shellcheck disable=SC2046
  gen "$1.a.wav" "$4" sine "$2:$3" : bend $(vibrato "$4" 7 35) fade t 0.03 "$4" 0.08 gain -8
  fx "$1.a.wav" "$1" reverb 10 gain -n -3
  rm -f "$1.a.wav"
}

# A clown's horn: a buzzy two-note honk.
honk() {
  gen "$1.a.wav" 0.18 sawtooth 330 sawtooth mix 336 : bandpass 900 1.2q fade t 0.01 0.18 0.04 gain -n -4
  gen "$1.b.wav" 0.26 sawtooth 262 sawtooth mix 267 : bandpass 800 1.2q fade t 0.01 0.26 0.08 gain -n -4
  layer "$1.m.wav" "0:$1.a.wav" "0.2:$1.b.wav"
  fx "$1.m.wav" "$1" gain -n -3
  rm -f "$1.a.wav" "$1.b.wav" "$1.m.wav"
}

# A bubbly "bloop": a quick rising drop of water.
bloop() {
  gen "$1.a.wav" 0.14 sine 380:1100 : fade l 0.005 0.14 0.06 gain -6
  fx "$1.a.wav" "$1" pad 0 0.05 reverb 20 gain -n -3
  rm -f "$1.a.wav"
}

# ---- ambient loops: made a little long, then closed into a seamless loop ------------

# The sea: waves rolling in and drawing back, every 4 s.
sea_loop() {
  gen "$1.a.wav" 17 brownnoise : lowpass 700 tremolo 0.25 70 gain -n -3
  gen "$1.b.wav" 17 pinknoise : highpass 1200 lowpass 4000 tremolo 0.25 90 gain -n -14
  layer "$1.m.wav" "0:$1.a.wav" "0:$1.b.wav"
  seamless "$1.m.wav" "$1.s.wav" 16 1
  fx "$1.s.wav" "$1" gain -n -2
  rm -f "$1.a.wav" "$1.b.wav" "$1.m.wav" "$1.s.wav"
}

# Under water: a low hum with bubbles rising.
water_loop() {
  gen "$1.a.wav" 13 brownnoise : lowpass 350 tremolo 0.2 40 gain -n -6
  local parts=("0:$1.a.wav") i t f
  for ((i = 0; i < 18; i++)); do
    read -r t f < <(awk -v i="$i" 'BEGIN{srand(i * 17 + 5); print rand() * 11.5, int(300 + rand() * 500)}')
    gen "$1.b$i.wav" 0.07 sine "$f:$((f * 3))" : fade h 0.005 0.07 0.03 gain -16
    parts+=("$t:$1.b$i.wav")
  done
  layer "$1.m.wav" "${parts[@]}"
  seamless "$1.m.wav" "$1.s.wav" 12 1
  fx "$1.s.wav" "$1" gain -n -2
  rm -f "$1.a.wav" "$1".b*.wav "$1.m.wav" "$1.s.wav"
}

# A summer night: crickets chirping in pulses, now and then an owl.
night_loop() {
  gen "$1.c.wav" 13 sine 4400 : tremolo 30 100 tremolo 1.5 100 gain -n -20
  gen "$1.d.wav" 13 sine 4900 : tremolo 27 100 tremolo 1.1 100 gain -n -24
  gen "$1.o.wav" 0.5 sine 420:380 : fade h 0.08 0.5 0.25 gain -14
  layer "$1.m.wav" "0:$1.c.wav" "0:$1.d.wav" "3.0:$1.o.wav" "3.6:$1.o.wav" "9.0:$1.o.wav"
  seamless "$1.m.wav" "$1.s.wav" 12 1
  fx "$1.s.wav" "$1" gain -n -4
  rm -f "$1.c.wav" "$1.d.wav" "$1.o.wav" "$1.m.wav" "$1.s.wav"
}

# A tropical forest: a warm rustle, insects and birds calling.
forest_loop() {
  gen "$1.a.wav" 13 pinknoise : lowpass 1500 tremolo 0.3 30 gain -n -12
  gen "$1.i.wav" 13 sine 6200 : tremolo 45 100 tremolo 0.5 100 gain -n -30
  birdcall "$1.b1.wav" 3 5
  birdcall "$1.b2.wav" 7 4
  birdcall "$1.b3.wav" 9 6
  layer "$1.m.wav" "0:$1.a.wav" "0:$1.i.wav" "1.0:$1.b1.wav" "4.5:$1.b2.wav" "8.0:$1.b3.wav" "10.5:$1.b1.wav"
  seamless "$1.m.wav" "$1.s.wav" 12 1
  fx "$1.s.wav" "$1" gain -n -3
  rm -f "$1.a.wav" "$1.i.wav" "$1".b[123].wav "$1.m.wav" "$1.s.wav"
}

# slide_back OUT: a soft downward glide, a sticker sliding back to its place.
slide_back() {
  gen "$1.a.wav" 0.28 sine 620:330 sine mix 930:495 : fade t 0.02 0.28 0.12 gain -12
  fx "$1.a.wav" "$1" reverb 15 gain -n -8
  rm -f "$1.a.wav"
}

# blub OUT: two quick rising bubbles, a fish darting off.
blub() {
  gen "$1.a.wav" 0.07 sine 320:900 : fade t 0.005 0.07 0.03 gain -6
  gen "$1.b.wav" 0.06 sine 420:1100 : fade t 0.005 0.06 0.03 gain -8
  layer "$1.m.wav" "0:$1.a.wav" "0.09:$1.b.wav"
  fx "$1.m.wav" "$1" reverb 25 gain -n -4
  rm -f "$1.a.wav" "$1.b.wav" "$1.m.wav"
}

# not_yet OUT: two soft wooden notes stepping down, "not that one yet", never a buzzer.
not_yet() {
  gen "$1.a.wav" 0.22 sine 660 sine mix 1320 : fade l 0.005 0.22 0.2 gain -8
  gen "$1.b.wav" 0.3 sine 523 sine mix 1046 : fade l 0.005 0.3 0.28 gain -8
  layer "$1.m.wav" "0:$1.a.wav" "0.16:$1.b.wav"
  fx "$1.m.wav" "$1" reverb 20 gain -n -6
  rm -f "$1.a.wav" "$1.b.wav" "$1.m.wav"
}

# ---- the table: asset path, recipe and its arguments ------------------------------------
read -r -d '' EFFECTS <<'EOF' || true
audio/splash/schoolbell.mp3            school_bell
audio/splash/chimes.mp3                chimes
audio/classroom/cupboard.mp3           creak
audio/classroom/horse.mp3              rocking_horse
audio/classroom/robot.mp3              robot
audio/classroom/helicopter.mp3         helicopter
audio/classroom/explosion1.mp3         explosion 1.0 900
audio/classroom/explosion2.mp3         explosion 1.4 500
audio/classroom/explosion3.mp3         explosion 0.8 1800
audio/caterpillar/crunch.mp3           crunch 6 0.45
audio/generic/puzzle_ping.mp3          ping 1760
audio/generic/puzzle_completed.mp3     fanfare
audio/generic/traced_cheer.mp3         traced_cheer
audio/generic/crayon_tick.mp3          soft_tick 2600
audio/colouringbook/fill.mp3           soft_fill
audio/letters/letterA/whoosh.mp3       whoosh 0.5
audio/letters/letterB/bell.mp3         bike_bell
audio/letters/letterC/scribble.mp3     scribble
audio/letters/letterD/dolphinclicks.mp3 dolphin
audio/letters/letterE/boing.mp3        boing 150 300 0.7
audio/letters/letterF/firework1.mp3    firework 700 2400 0.8
audio/letters/letterF/firework3.mp3    firework 900 3000 0.6
audio/letters/letterF/firework4.mp3    firework 600 1800 1.0
audio/letters/letterF/firework5.mp3    firework 1000 3400 0.7
audio/letters/letterF/firework6.mp3    firework 800 2000 0.9
audio/letters/letterG/golf_swing.mp3   golf_swing
audio/letters/letterG/ball_drop.mp3    ball_drop
audio/letters/letterG/cheers.mp3       cheers
audio/letters/letterH/ghost1.mp3       ghost 300 220 1.6
audio/letters/letterH/ghost2.mp3       ghost 420 260 1.3
audio/letters/letterH/ghost3.mp3       ghost 250 350 1.8
audio/letters/letterI/cheers.mp3       cheers
audio/letters/letterI/bell.mp3         ship_bell
audio/letters/letterJ/throw.mp3        toss
audio/letters/letterJ/catch.mp3        pat 240
audio/letters/letterL/lightswitch.mp3  light_switch
audio/letters/letterM/funny1.mp3       slide_whistle 500 1600 0.45
audio/letters/letterM/funny2.mp3       slide_whistle 1500 450 0.45
audio/letters/letterM/funny3.mp3       honk
audio/letters/letterM/funny4.mp3       bloop
audio/letters/letterO/zip.mp3          zip
audio/letters/letterO/open.mp3         sweep 300 700 0.35
audio/letters/letterO/close.mp3        sweep 700 300 0.35
audio/letters/letterP/penguin1.mp3     penguin 520 420 0.35
audio/letters/letterP/penguin2.mp3     penguin 640 560 0.25
audio/letters/letterP/penguin3.mp3     penguin 450 600 0.45
audio/letters/letterQ/tic.mp3          tick 2100
audio/letters/letterQ/toc.mp3          tick 1500
audio/letters/letterR/hit1.mp3         hit 262
audio/letters/letterR/hit2.mp3         hit 294
audio/letters/letterR/hit3.mp3         hit 330
audio/letters/letterR/hit4.mp3         hit 392
audio/letters/letterR/hit5.mp3         hit 440
audio/letters/letterR/hit6.mp3         hit 523
audio/letters/letterR/hit7.mp3         hit 587
audio/letters/letterR/hit8.mp3         hit 659
audio/letters/letterR/hit9.mp3         hit 784
audio/letters/letterR/hit10.mp3        hit 880
audio/letters/letterR/hit11.mp3        hit 1047
audio/letters/letterR/hit12.mp3        hit 1175
audio/letters/letterS/superhero.mp3    superhero
audio/letters/letterT/arrival.mp3      train_arrive
audio/letters/letterT/depart.mp3       train_depart
audio/letters/letterY/speedboat.mp3    speedboat
audio/letters/letterZ/zebra.mp3        zebra
audio/letters/letterT/toot.mp3         toot
audio/letters/letterU/right.mp3        right_answer
audio/letters/letterU/notThatOne.mp3   not_yet
audio/letters/letterU/clink.mp3        clink
audio/letters/letterX/hum.mp3          xray_hum
audio/letters/letterY/splash.mp3       splash
audio/numbers/1/apple_crunch.mp3       crunch 4 0.25
audio/numbers/1/birdsinging.mp3        bird_song
audio/numbers/1/catmiow.mp3            meow
audio/numbers/1/horseneigh.mp3         neigh
audio/numbers/2/click.mp3              joint_click
audio/numbers/4/4-cannon.mp3           cannon
audio/numbers/6/slideback.mp3          slide_back
audio/numbers/7/blub.mp3               blub
audio/numbers/8/notyet.mp3             not_yet
audio/numbers/9/volcano_eruption.mp3   volcano
audio/picture/bird2.mp3                birdcall 2 4
audio/picture/bird3.mp3                birdcall 3 6
audio/picture/bird4.mp3                birdcall 4 3
audio/picture/bird5.mp3                birdcall 5 8
audio/picture/bird6.mp3                birdcall 6 5
audio/picture/balloon_pop2.mp3         pop
audio/letters/letterY/sea14.mp3        sea_loop
audio/letters/letterN/night.mp3        night_loop
audio/numbers/7/7-water_bk.mp3         water_loop
audio/numbers/9/tropical_forest.mp3    forest_loop
EOF

# recipe_text NAME: the text of a recipe and of every function it calls, for its cache
# key, so changing a shared piece (a bell, a whinny) makes again the effects built on it.
recipe_text() {
  local pending=("$1") seen=" " f g body names
  names=$(declare -F | awk '{ print $3 }')
  while ((${#pending[@]})); do
    f=${pending[-1]}
    unset 'pending[-1]'
    [[ $seen == *" $f "* ]] && continue
    seen+="$f "
    body=$(declare -f "$f")
    echo "$body"
    for g in $names; do
      [[ $g != "$f" && "${body#*\{}" =~ (^|[^[:alnum:]_])$g([^[:alnum:]_]|$) ]] && pending+=("$g")
    done
  done
  echo "$CB_RATE"
}

# render_one KEY PATH RECIPE ARGS...: makes one effect into the cache.
render_one() {
  local k=$1 recipe=$3 tmp
  shift 3
  tmp=$(mktemp -d)
  "$recipe" "$tmp/out.wav" "$@" || { rm -rf "$tmp"; die "recipe $recipe failed"; }
  encode_mp3 "$tmp/out.wav" "$CB_CACHE/$k.mp3" 64
  rm -rf "$tmp"
}

main() {
  local assets=$1 cache=$2 jobs=${3:-$(nproc)} path recipe args k n=0 todo=0
  need sox lame sha256sum awk
  mkdir -p "$cache"
  work=$(mktemp -d)  # global: the EXIT trap still needs it
  trap 'rm -rf "$work"' EXIT
  : > "$work/rows"; : > "$work/todo"; : > "$work/keys"
  while read -r path recipe args; do
    [[ -z $path ]] && continue
    declare -F "$recipe" >/dev/null || die "no recipe $recipe for $path"
    k=$(key "$(recipe_text "$recipe")" "$args")
    printf '%s\t%s\n' "$path" "$k" >> "$work/rows"
    echo "$k" >> "$work/keys"
    n=$((n + 1))
    if [[ ! -e $cache/$k.mp3 ]]; then
      echo "$k $path $recipe $args" >> "$work/todo"
      todo=$((todo + 1))
    fi
  done <<< "$EFFECTS"
  if ((todo > 0)); then
    echo "effects: making $todo of $n on $jobs workers"
    export CB_CACHE=$cache
    xargs -d '\n' -n 1 -P "$jobs" bash "$here/effects.sh" --one < "$work/todo"
  fi
  while IFS=$'\t' read -r path k; do
    install_file "$cache/$k.mp3" "$assets/$path"
  done < "$work/rows"
  prune_cache "$cache" "$work/keys"
  echo "effects: $n files up to date ($todo made)"
}

if [[ ${1:-} == --one ]]; then
  # One row of the work list: key, path, recipe and its arguments, split at blanks.
  # shellcheck disable=SC2086
  render_one $2
else
  (($# >= 2)) || die "usage: effects.sh ASSET_DIR CACHE_DIR [JOBS]"
  main "$@"
fi
