#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the wave fuzzer's seeds into corpus/wave: tiny wave files of the odd
# kinds a sound file may be, byte by byte. Run it again after changing it; the
# files it writes are committed.
set -euo pipefail
out=$(dirname "$0")/corpus/wave
rm -rf "$out"
mkdir -p "$out"

# Little-endian fields as raw bytes on standard output.
u8() { printf "\\x$(printf %02x $(($1 & 255)))"; }
u16() { u8 "$1"; u8 $(($1 >> 8)); }
u32() { u16 $(($1 & 65535)); u16 $((($1 >> 16) & 65535)); }
# A chunk: id, then the bytes of its body (from a command), its length and a pad byte.
chunk() {
    local id=$1 body
    shift
    body=$("$@" | od -An -v -tx1 | tr -d ' \n')
    printf %s "$id"
    u32 $((${#body} / 2))
    printf %s "$body" | xxd -r -p
    (((${#body} / 2) % 2 == 1)) && u8 0 || true
}
# A whole file: RIFF, its length, WAVE and the chunks written by the command.
riff() {
    local name=$1 body
    shift
    body=$("$@" | od -An -v -tx1 | tr -d ' \n')
    { printf RIFF; u32 $((4 + ${#body} / 2)); printf WAVE; printf %s "$body" | xxd -r -p; } >"$out/$name"
}
# fmt fields: format tag, channels, rate, bits per sample, block align.
fmt() {
    u16 "$1"; u16 "$2"; u32 "$3"; u32 $(($3 * $5)); u16 "$5"; u16 "$4"
}
ramp() { # count bytes rising from start
    local k
    for ((k = 0; k < $2; k++)); do u8 $(($1 + k * 7)); done
}

riff pcm16-stereo-44100 eval 'chunk "fmt " fmt 1 2 44100 16 4; chunk data ramp 1 32'
riff pcm8-mono-8000 eval 'chunk "fmt " fmt 1 1 8000 8 1; chunk data ramp 120 17'
riff pcm24-mono-22050 eval 'chunk "fmt " fmt 1 1 22050 24 3; chunk data ramp 3 24'
riff pcm32-stereo-48000 eval 'chunk "fmt " fmt 1 2 48000 32 8; chunk data ramp 9 32'
riff float32-mono-44100 eval 'chunk "fmt " fmt 3 1 44100 32 4; chunk data eval "u32 0x3f000000; u32 0xbf000000; u32 0x3f800000"'
riff alaw-mono-8000 eval 'chunk "fmt " eval "fmt 6 1 8000 8 1; u16 0"; chunk data ramp 40 16'
riff mulaw-mono-8000 eval 'chunk "fmt " eval "fmt 7 1 8000 8 1; u16 0"; chunk data ramp 50 16'
# IMA ADPCM: one block of 36 bytes, 65 samples: a 4-byte header and 32 bytes of nibbles.
riff ima-adpcm-mono eval 'chunk "fmt " eval "fmt 17 1 8000 4 36; u16 2; u16 65"; chunk data eval "u16 100; u8 20; u8 0; ramp 17 32"'
# Microsoft ADPCM with its seven standard coefficient pairs: one block of 23 bytes, 34 samples.
riff ms-adpcm-mono eval 'chunk "fmt " eval "fmt 2 1 8000 4 23; u16 32; u16 34; u16 7; u16 256; u16 0; u16 512; u16 65280; u16 0; u16 0; u16 192; u16 64; u16 240; u16 0; u16 460; u16 65328; u16 392; u16 65304"; chunk data eval "u8 1; u16 16; u16 200; u16 100; ramp 5 16"'
# The extensible format with the plain PCM subformat.
riff extensible-pcm16 eval 'chunk "fmt " eval "fmt 65534 2 44100 16 4; u16 22; u16 16; u32 3; u32 1; u32 0x00100000; u32 0xaa000080; u32 0x719b3800"; chunk data ramp 2 16'
riff list-before-fmt eval 'chunk LIST eval "printf INFOISFT; u32 5; printf dice; u8 0"; chunk "fmt " fmt 1 1 11025 16 2; chunk data ramp 4 8'
riff odd-chunk-with-pad eval 'chunk junk ramp 1 3; chunk "fmt " fmt 1 1 11025 8 1; chunk data ramp 4 5'
riff data-before-fmt eval 'chunk data ramp 4 8; chunk "fmt " fmt 1 1 11025 16 2'
riff fact-chunk eval 'chunk "fmt " fmt 1 1 8000 16 2; chunk fact u32 4; chunk data ramp 6 8'
riff no-data-chunk eval 'chunk "fmt " fmt 1 1 8000 16 2'
riff zero-channels eval 'chunk "fmt " fmt 1 0 8000 16 2; chunk data ramp 6 8'
riff zero-rate eval 'chunk "fmt " fmt 1 1 0 16 2; chunk data ramp 6 8'
riff huge-rate eval 'chunk "fmt " fmt 1 2 4000000 16 4; chunk data ramp 6 16'
riff eight-channels eval 'chunk "fmt " fmt 1 8 8000 16 16; chunk data ramp 6 32'
# A data chunk that claims more than the file holds, and a RIFF length that does.
riff data-cut-short eval 'printf data; u32 4096; ramp 6 8'
{ printf RIFF; u32 100000; printf WAVE; chunk "fmt " fmt 1 1 8000 16 2; chunk data ramp 6 8; } >"$out/riff-length-too-long"
{ printf RIFF; u32 4; printf WAVE; } >"$out/header-only"
