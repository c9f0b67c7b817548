#!/usr/bin/env bash
# Measures what the README's Performance table shows: every benchmark of
# jigsaw_bench repeated 5 times with the repetitions of all of them interleaved
# in random order (so that a busy spell of the machine falls on all rows, not on
# one), the board rows once more at a device pixel ratio of 2, and a summary of
# each figure as its median with the lowest and highest repetition.
#   bench/measure.sh [BUILD_DIR [OUT_DIR]]
set -euo pipefail
build="${1:-build}"
out="${2:-$build/bench-results}"
reps="${JIGSAW_BENCH_REPETITIONS:-5}"
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
run() {
  local name="$1"
  shift
  "$build/bench/jigsaw_bench" --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json "$@" >/dev/null
}
# The print rows print to the tests' own private print server, started here.
cups="$(mktemp -d)"
here="$(cd "$(dirname "$0")" && pwd)"
trap '"$here/../tests/print/cups-server.sh" stop "$cups" >/dev/null 2>&1 || true; rm -rf "$cups"' EXIT
if "$here/../tests/print/cups-server.sh" start "$cups" >/dev/null 2>&1; then
  export CUPS_SERVER="$cups/cups.sock"
else
  echo "no private print server: the print rows are skipped" >&2
fi
run all
QT_SCALE_FACTOR=2 run ratio2 --benchmark_filter='DealAndPaint|RedrawAndPaint|CopyWholeBoardImage'
python3 - "$out" <<'PY'
import json, statistics, sys, pathlib
for name in ("all", "ratio2"):
    data = json.loads((pathlib.Path(sys.argv[1]) / f"{name}.json").read_text())
    runs = {}
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        key = b.get("run_name", b["name"])
        t = b["real_time"] if key.endswith("real_time") else b["cpu_time"]
        figures = {f"time_{b['time_unit']}": t}
        skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
                "real_time", "cpu_time", "time_unit", "family_index", "per_family_instance_index", "aggregate_name",
                "aggregate_unit", "error_occurred", "error_message"}
        figures.update({k: v for k, v in b.items() if k not in skip and isinstance(v, (int, float))})
        for k, v in figures.items():
            runs.setdefault(key, {}).setdefault(k, []).append(v)
    print(f"== {name}")
    for key, figures in runs.items():
        print(key)
        for k, values in figures.items():
            print(f"    {k:24} median {statistics.median(values):12.4g}   min {min(values):12.4g}   max {max(values):12.4g}   n={len(values)}")
PY
