# What the scripts that play the real program in a window share; sourced,
# not run (this folder is not an acceptance script's).

# spoken_or_logged_line FILE MODE WANT FROM: the number of the first line of
# FILE after line FROM that, by MODE,
#   log     ends with " WANT" (a log line),
#   begins  is a spoken text beginning with WANT,
#   holds   is a spoken text holding WANT;
# nothing when there is none yet. The speech file writes a backslash as two,
# so WANT is given as spoken and doubled here.
spoken_or_logged_line() {
    local file=$1 mode=$2 want=$3 from=$4
    [[ $mode != log ]] && want=${want//\\/\\\\}
    mode=$mode want=$want awk -v from="$from" '
        NR <= from { next }
        {
            s = $0; w = ENVIRON["want"]; m = ENVIRON["mode"]
            if (m == "log") { if (length(s) > length(w) && substr(s, length(s) - length(w)) == " " w) { print NR; exit } ; next }
            if (sub(/^speak\t[01]\t/, "", s) == 0) next
            if ((m == "begins" && index(s, w) == 1) || (m == "holds" && index(s, w) > 0)) { print NR; exit }
        }' "$file" 2>/dev/null || true
}

# window_of PID SECONDS: the id of the visible window of process PID, once it
# has one; fails (status 1) when the process ends or SECONDS pass first.
window_of() {
    local pid=$1 deadline=$((SECONDS + $2)) w=""
    while [[ -z "$w" ]]; do
        kill -0 "$pid" 2>/dev/null || return 1
        ((SECONDS < deadline)) || return 1
        sleep 0.05
        w=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    done
    echo "$w"
}

# type_keys KEY...: each key held 0.1 s in the focused window, 0.1 s apart:
# a release and the next press read in one slow frame would look like one
# key held on.
type_keys() {
    local k
    for k in "$@"; do
        xdotool keydown "$k"
        sleep 0.1
        xdotool keyup "$k"
        sleep 0.1
    done
}
