#!/usr/bin/env bash
# tonalyx.html as shipped: one file of at most 48 KiB, and of 28 KiB as a host sends it (gzip -9), with its
# version, whose policy allows no request at all.
#   check-page.sh PAGE VERSION
set -euo pipefail
page=$1
size=$(stat -c %s "$page")
sent=$(gzip -9 -c "$page" | wc -c)
echo "tonalyx.html: $size bytes, $sent gzipped"
[ "$size" -le 49152 ] || { echo "more than 48 KiB"; exit 1; }
[ "$sent" -le 28672 ] || { echo "more than 28 KiB gzipped"; exit 1; }
grep -qF "<meta name=\"version\" content=\"$2\">" "$page" || { echo "no version $2"; exit 1; }
grep -q "content=\"default-src 'none'; script-src 'sha256-[^']*' 'wasm-unsafe-eval'; style-src 'sha256-[^']*'; img-src data:\"" "$page" ||
    { echo "no policy that forbids every request"; exit 1; }
! grep -qiE '(src|href)="(https?:|//)' "$page" || { echo "a reference to another address"; exit 1; }
