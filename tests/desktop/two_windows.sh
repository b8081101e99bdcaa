#!/usr/bin/env bash
# two_windows.sh GAME [OUTDIR]
#
# Two real windows play each other across the network, under a real window manager (openbox on
# a virtual X server): the first hosts a two-party game (the first party played there by the
# computer), the second joins it and plays the other party from its keyboard. Each window says
# in its title and on the plate along the map's foot who plays and where; the joined window's
# keys reach the game only in its party's turn, through the host; every hand-over's state agrees
# on both machines. The joined player's help opens on his machine alone. Then his window is
# killed: the host's title says his turn waits; the host hands his party to the computer from
# its game menu (Esc, A); a new window joins under his name, gets its party back and plays on.
# With OUTDIR, pictures of both windows are left there for the eye.
set -euo pipefail

game=$1 out=${2:-}
source "$(dirname "$0")/xsession.sh"
need_tools Xvfb openbox xdotool xprop
# With NETDEBUG, each window of both processes: its name, type, state and place.
dump_windows() {
    local side pid w
    for side in host join; do
        pid=${!side:-0}
        for w in $(xdotool search --all --pid "$pid" --name '.*' 2> /dev/null); do
            echo "$side $w [$(xdotool getwindowname "$w")] $(xprop -id "$w" _NET_WM_WINDOW_TYPE | cut -d= -f2)" \
                "$(xwininfo -id "$w" | grep -E 'Map State|Absolute|Width|Height|Override' | tr -s ' \n' ' ')"
        done
    done > "$out/windows.txt" 2>&1
}
fail() {
    echo "FAIL: $*" >&2
    if [[ -n $out ]]; then
        mkdir -p "$out" && cp "$scratch"/*.err "$out"/ 2> /dev/null
        if [[ -n ${NETDEBUG:-} ]]; then
            for p in ${host:-} ${join:-}; do gdb -p "$p" -batch -ex "bt 40" > "$out/gdb-$p.txt" 2>&1 || true; done
            dump_windows
        fi
    fi
    for side in host join; do
        [[ -f $scratch/$side.err ]] && grep -v '^$' "$scratch/$side.err" | tail -25 | sed "s/^/$side: /" >&2
    done
    exit 1
}
shoot() { [[ -z $out ]] && return 0; mkdir -p "$out"; import -silent -window root "$out/$1.png"; echo "$out/$1.png"; }

start_desktop 1700x900
port=$((20000 + RANDOM % 20000))
code=K7Q2MZ

QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$scratch/host-data QUELMOR_SCALE=1 QUELMOR_DEMO_BOARD=2 \
    QUELMOR_NET_HOST="$port $code 1=computer \"2=Joueur 2\"" "$game" > "$scratch/host.out" 2> "$scratch/host.err" &
host=$!
pids+=($host)
within 300 grep -q "^net: hosting on port $port" "$scratch/host.err" || fail "the first window did not host"

# The second window joins as Joueur 2 (again, after its first went away).
start_join() {
    QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$scratch/join-data QUELMOR_SCALE=1 \
        QUELMOR_NET_JOIN="127.0.0.1 $port $code \"Joueur 2\"" "$game" > "$scratch/join.out" 2> "$scratch/join.err" &
    join=$!
    pids+=($join)
}
start_join
within 300 grep -q "Joueur 2 joined from" "$scratch/host.err" || fail "the second window did not join"

# Side by side: the host's board on the left, the joined one's on the right.
place() {
    local w
    w=$({ xdotool search --all --onlyvisible --pid "$1" --name "$2" 2> /dev/null || true; } | head -1)
    [[ -n $w ]] && xdotool windowmove "$w" "$3" 0 2> /dev/null
}
within 300 place "$host" 'réseau' 0 || fail "no host window"
within 300 place "$join" 'réseau' 860 || fail "no joined window"

# The joined player presses an arrow (a step on the map) and Return (the end of the character's
# turn, or a dialog's OK) to his window in front, as long as the game goes: in his party's turn
# they go through the host; in the computer's, the plate says who plays and nothing is sent.
turns_here() { grep -c '^net: turn: à vous de jouer' "$scratch/join.err" || true; }
agreed() { grep -c '^net: hand-over .* agreed' "$scratch/join.err" || true; }
# A little of the joined player's play: on the board an arrow (a step) and Return (the end of the
# character's turn); in a window over it (a message, a shop, a fight) Return, 1 (the fight's
# first action) and now and then Escape (out of a shop).
arrows=(Up Down Left Right)
# The window in front of a game's: a message, a shop or a fight over the board, else the board.
front_window() {
    local board other="" name w
    board=$({ xdotool search --all --onlyvisible --pid "$1" --name 'réseau' 2> /dev/null || true; } | head -1)
    for w in $({ xdotool search --all --onlyvisible --pid "$1" --name '.' 2> /dev/null || true; }); do
        [[ $w == "$board" ]] && continue
        name=$(xdotool getwindowname "$w" 2> /dev/null || true)
        [[ -n $name ]] && other=$w
    done
    echo "${other:-$board}"
}
# The visible windows of process $1 whose window type matches the pattern $2.
windows_of_kind() {
    local w
    for w in $({ xdotool search --all --onlyvisible --pid "$1" --name '.*' 2> /dev/null || true; }); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2> /dev/null | grep -qE "$2" && echo "$w"
    done
    return 0
}
# A real pop-up menu of the host's is up (the computer's, in a shop): it holds the keyboard of
# the display both machines share here, which a person's own machine would not.
host_menu_up() { [[ -n $(windows_of_kind "$host" POPUP_MENU) ]]; }
# Keys go to the window with the keyboard (a pop-up menu up holds it), as a person's would;
# none while the host's computer has a menu up (see host_menu_up).
play_a_little() {
    local w board menu
    host_menu_up && return 0
    # A pop-up menu up (the largest window of a menu's or a tip's kind, whatever its name: an
    # entry's tip is one too): its first entry or its last (a shop's "Quitter": the first may be
    # a recipe he cannot afford, shown again) is clicked, as a person would.
    local height best="" best_height=0
    for menu in $(windows_of_kind "$1" 'MENU|TOOLTIP'); do
        height=$(xwininfo -id "$menu" 2> /dev/null | sed -n 's/^ *Height: //p')
        if ((${height:-0} > best_height)); then best=$menu best_height=$height; fi
    done
    if [[ -n $best ]]; then
        # Both machines' menus open at the same place of the display they share here: the
        # host's copy of this one may lie over it and be what the pointer finds there.
        xdotool windowraise "$best" 2> /dev/null || true
        if (($2 % 2)); then
            xdotool mousemove --window "$best" 30 $((best_height - 10)) click 1 2> /dev/null || true
        else
            xdotool mousemove --window "$best" 30 12 click 1 2> /dev/null || true
        fi
        return 0
    fi
    w=$(front_window "$1")
    [[ -n $w ]] || return 0
    board=$({ xdotool search --all --onlyvisible --pid "$1" --name 'réseau' 2> /dev/null || true; } | head -1)
    xdotool windowactivate --sync "$w" 2> /dev/null || true
    if [[ $w != "$board" ]]; then
        xdotool key Return 2> /dev/null || true
        sleep 0.2
        xdotool key 1 2> /dev/null || true
        (($2 % 5 == 4)) && xdotool key Escape 2> /dev/null
    else
        xdotool key "${arrows[RANDOM % 4]}" 2> /dev/null || true
        sleep 0.2
        xdotool key Return 2> /dev/null || true
    fi
    return 0
}
shot=0
# As long as it takes the computer and him, up to five minutes (the computer's shopping, menus
# and all, takes its time under the sanitizers).
deadline=$((SECONDS + 300))
for ((i = 0; SECONDS < deadline; i++)); do
    play_a_little "$join" "$i"
    if ((shot == 0)) && grep -q '^net: turn: à vous de jouer' "$scratch/join.err"; then
        sleep 0.3; shoot joined-turn; shot=1
    fi
    (($(agreed) >= 12 && $(turns_here) >= 3)) && break
    kill -0 "$host" 2> /dev/null || fail "the host's window is gone"
    kill -0 "$join" 2> /dev/null || fail "the joined window is gone"
    sleep 0.4
done
place "$host" 'réseau' 0 || true
place "$join" 'réseau' 860 || true
sleep 0.5
shoot both-windows
(($(turns_here) >= 3)) || fail "the joined player's turn came $(turns_here) times"
(($(agreed) >= 12)) || fail "only $(agreed) hand-overs agreed with the host's"
! grep -q 'differs from the host' "$scratch/join.err" || fail "a hand-over differed from the host's"
grep -q '^net: turn: l.ordinateur joue pour Joueur 1' "$scratch/join.err" || fail "the joined window never said the computer plays"
grep -q '^net: turn: Joueur 2 joue sur la machine de Joueur 2' "$scratch/host.err" || fail "the host never said where Joueur 2 plays"
# The titles say it too.
xdotool search --all --pid "$join" --name 'partie en réseau' > /dev/null || fail "the joined window's title says nothing of the network"
first=$(agreed)

# The help, on the joined machine alone: the host never sees it. It is asked for in the joined
# player's turn: in the computer's, the host's shop menus (real pop-ups, which take the keyboard
# of the display that both machines share here) could take the keys meant for the other window.
for attempt in 1 2 3 4 5 6; do
    within 900 xdotool search --all --onlyvisible --pid "$join" --name 'à vous de jouer' || true
    w=$(front_window "$join")
    xdotool windowactivate --sync "$w" 2> /dev/null || true
    xdotool key F1 2> /dev/null || true
    within 30 xdotool search --all --onlyvisible --pid "$join" --name '^Aide de Quelmor$' && break
done
xdotool search --all --onlyvisible --pid "$join" --name '^Aide de Quelmor$' > /dev/null || { shoot no-help; fail "F1 opened no help on the joined machine"; }
sleep 0.3
shoot joined-help
[[ -z $(xdotool search --all --onlyvisible --pid "$host" --name '^Aide de Quelmor$' 2> /dev/null || true) ]] || fail "the help opened on the host"
help=$({ xdotool search --all --onlyvisible --pid "$join" --name '^Aide de Quelmor$' 2> /dev/null || true; } | head -1)
# A shop the game opens meanwhile may come in front of it and take the key: again.
for attempt in 1 2 3 4 5; do
    xdotool windowactivate --sync "$help" 2> /dev/null || true
    xdotool key Escape 2> /dev/null || true
    within 30 sh -c "! xdotool search --all --onlyvisible --pid $join --name '^Aide de Quelmor\$'" && break
done
xdotool search --all --onlyvisible --pid "$join" --name '^Aide de Quelmor$' > /dev/null && fail "Escape did not close the help"

# The joined machine goes away in the middle of the game.
kill -9 "$join"
wait "$join" 2> /dev/null || true
within 600 grep -q "^net: turn: la machine de Joueur 2 est absente" "$scratch/host.err" || fail "the host never said Joueur 2's machine is away"
xdotool search --all --pid "$host" --name 'est absente' > /dev/null || fail "the host's title does not say the machine is away"
shoot host-waits
w=$({ xdotool search --all --onlyvisible --pid "$host" --name 'réseau' 2> /dev/null || true; } | head -1)
for attempt in 1 2 3 4 5; do
    xdotool windowactivate --sync "$w" 2> /dev/null || true
    xdotool key Escape 2> /dev/null || true
    sleep 0.5
    shoot host-menu
    xdotool key a 2> /dev/null || true
    within 30 grep -q "party is handed to the computer" "$scratch/host.err" && break
done
grep -q "^net: player 2's party is handed to the computer" "$scratch/host.err" || fail "the host's menu did not hand the away party to the computer"
within 300 grep -q '^net: turn: l.ordinateur joue pour Joueur 2' "$scratch/host.err" || fail "the computer did not take Joueur 2's party"

# The machine comes back: its party is its own again, and it plays on.
start_join
within 300 grep -q "player 2's party is Joueur 2's again" "$scratch/host.err" || fail "the party was not given back"
deadline=$((SECONDS + 240))
for ((i = 0; SECONDS < deadline; i++)); do
    play_a_little "$join" "$i"
    (($(agreed) >= 6 && $(turns_here) >= 2)) && break
    sleep 0.4
done
(($(turns_here) >= 2)) || fail "the machine that came back played $(turns_here) turns"
(($(agreed) >= 6)) || fail "only $(agreed) hand-overs agreed after coming back"
! grep -q 'differs from the host' "$scratch/join.err" || fail "a hand-over differed from the host's after coming back"
place "$join" 'réseau' 860 || true
sleep 0.5
shoot came-back
echo "two windows played each other: $first hand-overs agreed, the help stayed on the joined machine; away, handed to the computer, back: $(agreed) more agreed: passed"
