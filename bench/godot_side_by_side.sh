#!/bin/bash
# Side by side with Godot 3 (a general engine, for scale), all in CPU time:
#   start-up     an empty project that quits in its first frame, against the game's headless
#                start and its windowed start to the first frame drawn
#   idle frame   an empty project's frame with drawing on and with Godot's render loop off, against
#                the headless idle frame of level 1 (nobody at the controls)
#   tick         one ticking node's _process against one ticking component (bench_core)
#   triggers     one physics step of a body walking among 1,000 box triggers, less the same
#                project's empty frame, against bench_physics' step of the same scene
# Frame costs come from two runs that differ only in their number of frames: the difference in CPU
# over the difference in frames, so start and exit cancel out. Needs godot3 on the PATH; the
# packaged Godot 3 has no headless build, so it runs in a window: on DISPLAY if one is set, else on
# an Xvfb the script starts and stops.
#
#   bench/godot_side_by_side.sh BUILD_DIR [RUNS]
# Prints min and median of RUNS (default 5) for each figure, and the ratios.
set -euo pipefail
build=${1:?usage: godot_side_by_side.sh BUILD_DIR [RUNS]}
runs=${2:-5}
command -v godot3 > /dev/null || { echo "godot3 is not installed" >&2; exit 1; }
work=$(mktemp -d -t hatchvale-godot-XXXXXX)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb > /dev/null || { echo "no DISPLAY and no Xvfb to make one" >&2; exit 1; }
    for n in $(seq 90 130); do [ -e "/tmp/.X$n-lock" ] || break; done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
fi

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

# Runs FRAMES frames (from the environment), with drawing off when RENDER is 0.
project "$work/frames" 'extends Node
var frame = 0
var frames = int(OS.get_environment("FRAMES"))
func _ready():
	if OS.get_environment("RENDER") == "0":
		VisualServer.render_loop_enabled = false
func _process(_d):
	frame += 1
	if frame >= frames:
		get_tree().quit()'

# TRIGGERS unit box areas on a 40 x 25 grid two units apart and a kinematic body walking through
# them, as bench_physics lays them out; FRAMES physics steps (one a frame with --fixed-fps 60),
# drawing off. It prints the body's entries, which must match bench_physics' per step.
project "$work/triggers" 'extends Node
var frame = 0
var frames = int(OS.get_environment("FRAMES"))
var triggers = int(OS.get_environment("TRIGGERS"))
var enters = 0
var mover
func _ready():
	VisualServer.render_loop_enabled = false
	var box = BoxShape.new()
	box.extents = Vector3(0.5, 0.5, 0.5)
	for i in triggers:
		var area = Area.new()
		var shape = CollisionShape.new()
		shape.shape = box
		area.add_child(shape)
		area.translation = Vector3((i % 40) * 2.0, 0.5, (i / 40) * 2.0)
		area.connect("body_entered", self, "_entered")
		add_child(area)
	mover = KinematicBody.new()
	var ball = CollisionShape.new()
	ball.shape = SphereShape.new()
	ball.shape.radius = 0.4
	mover.add_child(ball)
	mover.translation = Vector3(39.1, 0.5, 24.2)
	add_child(mover)
func _entered(_b):
	enters += 1
func _physics_process(_d):
	var way = 1.0 if (frame / 150) % 2 == 0 else -1.0
	mover.move_and_slide(Vector3(9, 0, 4) * way)
	frame += 1
	if frame >= frames:
		print("enters_per_step ", float(enters) / frames)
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

# Frame costs: runs of `short` and of `long` frames; per frame in microseconds from the two runs'
# CPU. Godot's start alone varies by tens of milliseconds from run to run, so its cheapest frames
# run ten times as many.
short=60
long=60060
per_frame_us() {  # per_frame_us COMMAND-WITH-@FRAMES@...: one estimate
    local a b
    local args=("${@//@DATA@/$work/data-$RANDOM$RANDOM}")  # a fresh save for each pair
    a=$(task_or_cpu "${args[@]//@FRAMES@/$short}")
    b=$(task_or_cpu "${args[@]//@FRAMES@/$long}")
    awk -v a="$a" -v b="$b" -v n=$((long - short)) 'BEGIN {printf "%.2f\n", (b - a) * 1000 / n}'
}
task_or_cpu() { if command -v perf > /dev/null; then task_ms "$@"; else cpu_ms "$@"; fi; }
frames_stats() { for _ in $(seq "$runs"); do per_frame_us "$@"; done | stats; }

# The window's run ends on its first frame drawn (a window's first step takes the real time since
# it opened, so a run bounded by seconds would draw two).
read -r ours_win_min ours_win_med < <(measure "$build/hatchvale" --frames 1 --data-dir "$work/data-window")
echo "windowed start to the first frame (ms, min median): hatchvale $ours_win_min $ours_win_med; Godot empty project $godot_min $godot_med"
awk -v a="$ours_win_min" -v b="$godot_min" 'BEGIN {printf "windowed start-up ratio (min): %.2f x Godot\n", a / b}'

read -r idle_min idle_med < <(frames_stats "$build/hatchvale" --headless --seed 1 --frames @FRAMES@ --data-dir @DATA@)
read -r gdraw_min gdraw_med < <(long=3060 frames_stats env FRAMES=@FRAMES@ RENDER=1 godot3 --path "$work/frames" --audio-driver Dummy)
read -r gbare_min gbare_med < <(long=600060 frames_stats env FRAMES=@FRAMES@ RENDER=0 godot3 --path "$work/frames" --audio-driver Dummy)
echo "idle frame (us, min median): hatchvale level 1 headless $idle_min $idle_med; Godot empty frame drawn $gdraw_min $gdraw_med, render loop off $gbare_min $gbare_med"
awk -v a="$idle_min" -v b="$gbare_min" 'BEGIN {printf "idle frame ratio (min): %.2f x Godot'"'"'s empty frame without drawing\n", a / b}'

godot_steps() { frames_stats env FRAMES=@FRAMES@ TRIGGERS="$1" godot3 --path "$work/triggers" --audio-driver Dummy --fixed-fps 60; }
read -r gt_min gt_med < <(godot_steps 1000)
read -r g0_min g0_med < <(long=600060 godot_steps 0)
enters=$(FRAMES=$long TRIGGERS=1000 godot3 --path "$work/triggers" --audio-driver Dummy --fixed-fps 60 2>/dev/null | awk '/enters_per_step/ {print $2}')
step_ns=$("$build/bench/bench_physics" --benchmark_filter=BM_StepOneBodyAmong1000Triggers --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=true 2>/dev/null | awk '/_median/ {print $4; exit}')
echo "1,000 triggers, one step (us, min median): Godot frame $gt_min $gt_med, without triggers $g0_min $g0_med, entries a step $enters; hatchvale (median) $(awk -v n="$step_ns" 'BEGIN {printf "%.3f", n / 1000}')"
awk -v t="$gt_min" -v z="$g0_min" -v h="$step_ns" 'BEGIN {if (h > 0) printf "triggers ratio: Godot'"'"'s step over its empty frame %.1f us, hatchvale %.0f x cheaper\n", t - z, (t - z) * 1000 / h}'
