# shellcheck shell=bash
# The machinery of a CI run, sourced by .ci/run: stages and their table of times, the builds behind,
# and the stop of a run. Expects `set -euo pipefail`.
stage_names=() stage_walls=() stage_cpus=() stage_results=()
ci_start=$EPOCHREALTIME

# Sets children_cpu to the processor time of every finished child so far, in hundredths of a
# second. `times` must run in this shell, not in a subshell, which has children of its own.
times_file="$(mktemp)"
children_cpu=0
measure_children() {
    local shell_times child_times user system
    times >"$times_file"
    { read -r shell_times; read -r child_times; } <"$times_file"
    read -r user system <<<"$child_times"
    children_cpu=$(($(hundredths "$user") + $(hundredths "$system")))
}
# "1m2.345s" -> 6234
hundredths() {
    local minutes="${1%%m*}" seconds="${1#*m}"
    seconds="${seconds%s}"
    local whole="${seconds%.*}" fraction="${seconds#*.}00"
    echo $((10#$minutes * 6000 + 10#$whole * 100 + 10#${fraction:0:2}))
}
clock() {  # hundredths of a second -> m:ss
    local seconds=$(($1 / 100))
    printf '%d:%02d' $((seconds / 60)) $((seconds % 60))
}

# stage NAME COMMAND...: runs one stage (a command or a function of this script, which stops at
# its first failing command) and keeps its times; a failing stage ends the run.
stage() {
    local name="$1"
    shift
    echo "ci: $name" >&2
    local start=$EPOCHREALTIME cpu_before status=0
    measure_children
    cpu_before=$children_cpu
    running_stage="$name" running_start=$start
    # Run apart and waited for, so that a function stage keeps `set -e` inside it, and in a process
    # group of its own (job control on for the start only), so that a stop reaches all it started.
    set -m
    {
        set +m
        "$@"
    } </dev/null &
    stage_pid=$!
    set +m
    wait $stage_pid || status=$?
    stage_pid=0
    running_stage=""
    local end=$EPOCHREALTIME
    stage_names+=("$name")
    stage_walls+=($(((${end/./} - ${start/./}) / 10000)))
    measure_children
    stage_cpus+=($((children_cpu - cpu_before)))
    if ((status != 0)); then
        stage_results+=("FAILED ($status)")
        exit "$status"
    fi
    stage_results+=(ok)
}

report() {
    local status=$? total_cpu=0
    local total_wall=$(((${EPOCHREALTIME/./} - ${ci_start/./}) / 10000))
    {
        echo
        printf '%-28s %9s %9s  %s\n' stage wall cpu result
        local i
        for i in "${!stage_names[@]}"; do
            printf '%-28s %9s %9s  %s\n' "${stage_names[i]}" "$(clock "${stage_walls[i]}")" \
                "$(clock "${stage_cpus[i]}")" "${stage_results[i]}"
            total_cpu=$((total_cpu + stage_cpus[i]))
        done
        behind_rows
        local name
        for name in "${behind_names[@]}"; do total_cpu=$((total_cpu + $(<"$behind_dir/$name/cpu"))); done
        if [[ -n "$running_stage" ]]; then
            printf '%-28s %9s %9s  %s\n' "$running_stage" \
                "$(clock $(((${EPOCHREALTIME/./} - ${running_start/./}) / 10000)))" - interrupted
        fi
        printf '%-28s %9s %9s  %s\n' total "$(clock "$total_wall")" "$(clock "$total_cpu")" \
            "$( ((status == 0)) && echo ok || echo "FAILED ($status)")"
    } >&2
    rm -f "$times_file"
    stop_behind
}
# behind NAME COMMAND: starts COMMAND (a line for bash) at the lowest priority, in a process group of
# its own that this shell does not wait for, so that its processor time is not counted in whichever
# stage happens to be running when it ends. It stays in this session: the kernel shares the
# processors out between sessions first and by priority only within one, so in a session of its
# own it would take as much as all the stages in front. Its output, status and times go to its
# folder.
behind_dir="$(mktemp -d)"
behind() {
    local dir="$behind_dir/$1"
    mkdir -p "$dir"
    echo "$EPOCHREALTIME" >"$dir/start"
    behind_names+=("$1")
    echo "ci: $1 starts behind" >&2
    # shellcheck disable=SC2016  # expanded by the inner shell
    (set -m; nice -n 19 bash -c 'echo $$ >"$0/pid"; bash -c "$1" >"$0/log" 2>&1; status=$?
        echo "$EPOCHREALTIME" >"$0/end"; times >"$0/times"; echo $status >"$0/status"' \
        "$dir" "$2" </dev/null &)
}
# await NAME: waits for a command started behind, shows its output, and fails as it did. The table
# lists it as a stage of its own, from its start to its end.
await() {
    local dir="$behind_dir/$1"
    while [[ ! -e "$dir/status" ]]; do sleep 1; done
    cat "$dir/log"
    return "$(<"$dir/status")"
}
# The table's rows of the commands started behind, in the order they started.
behind_rows() {
    local name dir now=$EPOCHREALTIME
    for name in "${behind_names[@]}"; do
        dir="$behind_dir/$name"
        local start end wall cpu=0 result=running shell_times child_times user system
        start="$(<"$dir/start")"
        if [[ -e "$dir/status" ]]; then
            end="$(<"$dir/end")"
            { read -r shell_times; read -r child_times; } <"$dir/times"
            read -r user system <<<"$child_times"
            cpu=$(($(hundredths "$user") + $(hundredths "$system")))
            result="$( (($(<"$dir/status") == 0)) && echo ok || echo "FAILED ($(<"$dir/status"))")"
        else
            end=$now
        fi
        wall=$(((${end/./} - ${start/./}) / 10000))
        printf '%-28s %9s %9s  %s\n' "$name (behind)" "$(clock "$wall")" \
            "$( ((cpu > 0)) && clock "$cpu" || echo -)" "$result"
        echo "$cpu" >"$dir/cpu"
    done
}
behind_names=()
# Stops whatever still runs behind (a failed or stopped run).
stop_behind() {
    local pid
    for pid in "$behind_dir"/*/pid; do
        if [[ -e "$pid" && ! -e "$(dirname "$pid")/status" ]]; then stop_group "$(<"$pid")"; fi
    done
    rm -rf "$behind_dir"
}

# group_runs GROUP: whether a process of that process group is still running (zombies aside).
group_runs() {
    local stat fields
    for stat in /proc/[0-9]*/stat; do
        read -r fields 2>/dev/null <"$stat" || continue
        fields="${fields##*) }"  # after the command's name: state, parent, group, ...
        read -r -a fields <<<"$fields"
        [[ "${fields[0]}" != Z && "${fields[2]}" == "$1" ]] && return 0
    done
    return 1
}
# stop_group GROUP: asks every process of the group to stop (a build passes it on to its
# compilers), and kills what still runs ten seconds later.
stop_group() {
    kill -TERM -- "-$1" 2>/dev/null || return 0
    local tenths
    for ((tenths = 0; tenths < 100; tenths++)); do
        group_runs "$1" || return 0
        sleep 0.1
    done
    kill -KILL -- "-$1" 2>/dev/null || true
}
# A stopped run stops its stage and everything that stage started, then what runs behind (in
# `report`), and still lists the times so far.
stop_run() {
    if ((stage_pid != 0)); then
        stop_group "$stage_pid"
        wait "$stage_pid" 2>/dev/null || true
    fi
    exit "$1"
}

running_stage="" running_start=0 stage_pid=0
trap report EXIT
trap 'stop_run 129' HUP
trap 'stop_run 130' INT
trap 'stop_run 143' TERM
