#!/bin/bash
# Side by side with Godot 3 (a general engine, for scale): start-up CPU of an empty project
# against the game's headless start, and the cost of one ticking node's _process against one
# ticking component (bench_core). Needs godot3 on the PATH and a display (DISPLAY, or xvfb-run):
# the packaged Godot 3 has no headless build, so its figures include opening a window.
#
#   bench/godot_side_by_side.sh BUILD_DIR [RUNS]
# Prints min and median of RUNS (default 5) for each figure, and the ratios.
set -euo pipefail
build=${1:?usage: godot_side_by_side.sh BUILD_DIR [RUNS]}
runs=${2:-5}
command -v godot3 > /dev/null || { echo "godot3 is not installed" >&2; exit 1; }
work=$(mktemp -d -t hatchvale-godot-XXXXXX)
trap 'rm -rf "$work"' EXIT

project() {  # project DIR SCRIPT: a project whose one scene is a Node running SCRIPT
    mkdir -p "$1"
    printf 'config_version=4\n\n[application]\nrun/main_scene="res://main.tscn"\n\n[debug]\nsettings/fps/force_fps=0\n\n[display]\nwindow/vsync/use_vsync=false\nwindow/size/width=64\nwindow/size/height=64\n' > "$1/project.godot"
    printf '[gd_scene load_steps=2 format=2]\n\n[ext_resource path="res://main.gd" type="Script" id=1]\n\n[node name="Root" type="Node"]\nscript = ExtResource( 1 )\n' > "$1/main.tscn"
    printf '%s\n' "$2" > "$1/main.gd"
}

# The empty project: quits in its first frame.
project "$work/empty" 'extends Node
func _process(_d):
	get_tree().quit()'

# 10,000 nodes whose _process adds to a counter; the engine's own process-time monitor over 300
# frames, less the same monitor with one node, per node.
project "$work/ticking" 'extends Node
const COUNT = 10000
const FRAMES = 300
var frame = 0
var total = 0.0
class Ticker extends Node:
	var ticks = 0
	func _process(_d):
		ticks += 1
func _ready():
	for i in COUNT:
		add_child(Ticker.new())
func _process(_d):
	frame += 1
	if frame > 30:
		total += Performance.get_monitor(Performance.TIME_PROCESS)
	if frame == 30 + FRAMES:
		print("ns_per_node ", total / FRAMES / COUNT * 1e9)
		get_tree().quit()'

cpu_ms() {  # cpu_ms COMMAND...: user+system CPU of one run, in ms
    /usr/bin/time -f '%U %S' "$@" 2>&1 > /dev/null | tail -1 | awk '{printf "%.1f\n", ($1 + $2) * 1000}'
}
task_ms() {  # task_ms COMMAND...: task-clock of one run (finer than time's 10 ms), in ms
    perf stat -x, -e task-clock "$@" 2>&1 > /dev/null | awk -F, '/task-clock/ {printf "%.2f\n", $1}'
}
stats() {  # stats < numbers: "min median"
    sort -g | awk '{v[NR] = $1} END {printf "%s %s\n", v[1], v[int((NR + 1) / 2)]}'
}
measure() {  # measure COMMAND...: min and median of RUNS task-clock runs
    for _ in $(seq "$runs"); do
        if command -v perf > /dev/null; then task_ms "$@"; else cpu_ms "$@"; fi
    done | stats
}

data=$work/data
read -r ours_min ours_med < <(measure "$build/hatchvale" --headless --frames 1 --data-dir "$data")
read -r godot_min godot_med < <(measure godot3 --path "$work/empty" --audio-driver Dummy)
echo "start-up CPU (ms, min median): hatchvale headless $ours_min $ours_med; Godot empty project $godot_min $godot_med"
awk -v a="$ours_min" -v b="$godot_min" 'BEGIN {printf "start-up ratio (min): %.2f x Godot\n", a / b}'

node_ns=$(for _ in $(seq "$runs"); do godot3 --path "$work/ticking" --audio-driver Dummy 2>/dev/null | awk '/ns_per_node/ {print $2}'; done | stats)
component_ns=$("$build/bench/bench_core" --benchmark_filter=BM_FrameOf10000TickingComponents --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=true 2>/dev/null | awk '/_median/ {for (i = 1; i <= NF; ++i) if ($i ~ /ns_per_component=/) {sub(/ns_per_component=/, "", $i); print $i}}')
echo "tick (ns, Godot min median): Godot _process $node_ns; hatchvale component (median) $component_ns"
read -r node_min _ <<< "$node_ns"
awk -v g="$node_min" -v h="$component_ns" 'BEGIN {h += 0; if (h > 0) printf "tick ratio: hatchvale %.0f x cheaper\n", g / h}'
