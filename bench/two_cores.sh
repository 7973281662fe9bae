#!/usr/bin/env bash
# The editing action on a two-core machine: kurvast_view3d_bench held to two CPUs, with
# Mesa's llvmpipe drawing on two threads, under Xvfb. Prints the action at 100 and 500
# pieces and its ratio 500 / 100 (at most 2.5, aim 2), and the whole 3D drawing after a
# turn of the view (BM_Render3DWhole) at both sizes and its ratio (at most 2): medians of
# one run, wall-clock time.
#
#   bench/two_cores.sh [build folder]      (default: build-release)
#
# Build the folder for Release first, e.g.
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKURVAST_TESTS=OFF
#   cmake --build build-release --target kurvast_view3d_bench
# CPUS picks the two CPUs (default 0,1). Other work on those CPUs shows in the figures:
# the load average is printed with them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
bench="$build/bin/kurvast_view3d_bench"
cpus=${CPUS:-0,1}
if [ ! -x "$bench" ]; then
  echo "$bench is missing: build kurvast_view3d_bench in $build first." >&2
  exit 1
fi
for tool in taskset xvfb-run python3; do
  command -v "$tool" >/dev/null || { echo "$tool is needed and not installed." >&2; exit 1; }
done

json=$(mktemp)
trap 'rm -f "$json"' EXIT
LP_NUM_THREADS=2 taskset -c "$cpus" xvfb-run -a -s "-screen 0 1600x1200x24" "$bench" \
  --benchmark_filter='^BM_(EditingAction|Render3DWhole)/' --benchmark_format=json --benchmark_out="$json" \
  --benchmark_out_format=json >/dev/null 2>&1 || { echo "the benchmark failed (is OpenGL available under Xvfb?)" >&2; exit 1; }

python3 - "$json" "$cpus" <<'EOF'
import json, sys
runs = json.load(open(sys.argv[1]))
median = {}
for b in runs["benchmarks"]:
    if b.get("aggregate_name") == "median":
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        median[b["run_name"].split("/repeats")[0]] = b["real_time"] * scale
def ms(name):
    if name not in median:
        sys.exit(f"no median for {name} in the benchmark's output")
    return median[name]
action100, action500 = ms("BM_EditingAction/100"), ms("BM_EditingAction/500")
whole100, whole500 = ms("BM_Render3DWhole/100"), ms("BM_Render3DWhole/500")
load = runs["context"].get("load_avg", [])
print(f"Two cores (CPUs {sys.argv[2]}, LP_NUM_THREADS=2), medians of one run, wall clock;"
      f" load average {' '.join(f'{l:.2f}' for l in load)}")
print(f"  editing action, 100 pieces   {action100:7.2f} ms")
print(f"  editing action, 500 pieces   {action500:7.2f} ms   (a 60 Hz frame is 16.7 ms)")
print(f"  action 500 / 100             {action500 / action100:7.2f}      (at most 2.5, aim 2)")
print(f"  BM_Render3DWhole/100         {whole100:7.2f} ms   (the whole 3D drawing, as after a turn of the view)")
print(f"  BM_Render3DWhole/500         {whole500:7.2f} ms")
print(f"  BM_Render3DWhole 500 / 100   {whole500 / whole100:7.2f}      (at most 2)")
EOF
