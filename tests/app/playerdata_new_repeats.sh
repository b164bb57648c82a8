#!/usr/bin/env bash
# Runs "playerdata new --compact" a few times, apart in real time, and wants one document: the
# new record's 52 keys from _completeBegin to _completeEnd, the same bytes each time.
set -euo pipefail
pomvale="$1"
first="$("$pomvale" playerdata new --compact)"
for run in 1 2 3; do
  sleep 0.137
  again="$("$pomvale" playerdata new --compact)"
  if [ "$again" != "$first" ]; then
    echo "run $run printed another document:"
    diff <(echo "$first" | tr ',' '\n') <(echo "$again" | tr ',' '\n') || true
    exit 1
  fi
done
keys="$(echo "$first" | python3 -c 'import json, sys; d = json.load(sys.stdin); print(len(d), next(iter(d)), list(d)[-1])')"
if [ "$keys" != "52 _completeBegin _completeEnd" ]; then
  echo "unexpected keys: $keys"
  exit 1
fi
