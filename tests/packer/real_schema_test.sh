#!/usr/bin/env bash
# The packer reads the schema the game prints: the shipped assets pass it, and a template that
# names an unknown field, sprite or method of the game's own components fails at its line.
# Usage: real_schema_test.sh POMVALE PACKER SOURCE_DIR
set -euo pipefail
pomvale="$1" packer="$2" source="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$pomvale" schema > "$work/schema.json"
"$packer" --assets "$source/assets" --out "$work/out" --schema "$work/schema.json" >/dev/null

mkdir -p "$work/bad/widgets" "$work/bad/otherui/bad"
cp "$source"/assets/widgets/*.prefab.yaml "$work/bad/widgets/"
cat > "$work/bad/otherui/bad/bad.prefab.yaml" <<'YAML'
size: [400, 400]
components:
  Image: {sprite: "common:no_such_sprite"}
children:
  - {name: label, components: {Text: {txet: hi}}}
  - {name: ok, use: widgets/button_green, label: OK, click: OnNothing}
YAML
set +e
"$packer" --assets "$work/bad" --out "$work/bad-out" --schema "$work/schema.json" > "$work/problems.txt" 2>&1
status=$?
set -e
file="$work/bad/otherui/bad/bad.prefab.yaml"
[ "$status" = 1 ] || { echo "expected exit 1, got $status"; cat "$work/problems.txt"; exit 1; }
for wanted in "$file:3: unknown sprite 'common:no_such_sprite'" "$file:5: unknown field 'txet' of Text" \
              "$file:6: unknown method 'OnNothing'"; do
  grep -qF "$wanted" "$work/problems.txt" || { echo "missing: $wanted"; cat "$work/problems.txt"; exit 1; }
done
echo ok
