#!/bin/bash
# A private CUPS spooler with a cups-pdf queue, for print tests and by hand.
#
#   private-cups.sh start DIR         start cupsd with everything under DIR
#   private-cups.sh stop DIR          stop it (DIR stays; the caller removes it)
#   private-cups.sh stop-spooler DIR  the same as stop
#
# start writes DIR/env with CUPS_SERVER (a Unix socket, no TCP port),
# CUPSD_PID and PDF_DIR; the queue "sansu-pdf" is the default printer there.
# cups-pdf writes one "<title>-job_<N>.pdf" per job straight into PDF_DIR
# (ASCII letters of the job title only). The file exists, empty, while the
# job runs: it is complete once `lpstat -W not-completed -o` lists nothing.
#
# Needs root: the cups-pdf backend runs as root (mode 0700) and cupsd only
# runs such backends when it is root itself; the mount namespace needs it too.
# cups-pdf reads only /etc/cups/cups-pdf.conf, so cupsd runs in a private
# mount namespace with DIR/etc/cups-pdf.conf bind-mounted over that file.
# The machine's own CUPS (/etc/cups, /run/cups, its cupsd) is not touched.
# Clients must not set LPDEST or PRINTER, which override the default printer.
set -euo pipefail

readonly QUEUE=sansu-pdf
readonly PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
readonly BACKEND=/usr/lib/cups/backend/cups-pdf
readonly START_TIMEOUT=30   # seconds
readonly STOP_TIMEOUT=10    # seconds

die() {
    echo "private-cups: $*" >&2
    exit 1
}

usage() {
    die "usage: $0 start|stop|stop-spooler DIR"
}

# PID of the cupsd started for DIR, if it still runs.
running_pid() {
    local dir=$1 pid
    [[ -r $dir/cupsd.pid ]] || return 1
    pid=$(<"$dir/cupsd.pid")
    [[ $pid =~ ^[0-9]+$ ]] || return 1
    is_ours "$pid" "$dir" || return 1
    echo "$pid"
}

# True while PID runs; a zombie counts as ended.
alive() {
    local state
    state=$(sed 's/^.*) //' 2>/dev/null <"/proc/$1/stat" | cut -d' ' -f1) || return 1
    [[ -n $state && $state != Z ]]
}

# True while PID is a live process started with DIR's cupsd.conf.
is_ours() {
    local pid=$1 dir=$2
    alive "$pid" || return 1
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/cmdline" | grep -qxF "$dir/etc/cupsd.conf"
}

# Filters and backends inherit CUPS_SERVERROOT from cupsd; find any left over.
leftover_pids() {
    local dir=$1 p
    for p in /proc/[0-9]*; do
        [[ ${p#/proc/} != "$$" ]] || continue
        tr '\0' '\n' 2>/dev/null <"$p/environ" \
            | grep -qxF "CUPS_SERVERROOT=$dir/etc" && echo "${p#/proc/}"
    done
    return 0
}

wait_gone() {
    local dir=$1 pid=$2 deadline=$((SECONDS + STOP_TIMEOUT))
    while is_ours "$pid" "$dir"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

stop_cupsd() {
    local dir=$1 pid p
    if pid=$(running_pid "$dir"); then
        kill -TERM "$pid" 2>/dev/null \
            || ! alive "$pid" || die "cannot stop cupsd (PID $pid): needs root"
        if ! wait_gone "$dir" "$pid"; then
            kill -KILL "$pid" 2>/dev/null || true
            wait_gone "$dir" "$pid" || die "cupsd (PID $pid) does not end"
        fi
    fi
    for p in $(leftover_pids "$dir"); do
        kill -KILL "$p" 2>/dev/null || true
    done
    rm -f "$dir/cupsd.pid"
}

show_log_and_die() {
    local dir=$1 message=$2
    {
        echo "private-cups: $message"
        for f in "$dir/log/cupsd.out" "$dir/log/error_log"; do
            [[ -s $f ]] || continue
            echo "--- $f (last lines) ---"
            tail -n 40 "$f"
        done
    } >&2
    stop_cupsd "$dir"
    exit 1
}

# Polls COMMAND... until it succeeds; gives up after START_TIMEOUT.
wait_for() {
    local dir=$1 what=$2 deadline=$((SECONDS + START_TIMEOUT))
    shift 2
    until "$@" >/dev/null 2>&1; do
        running_pid "$dir" >/dev/null \
            || show_log_and_die "$dir" "cupsd ended while waiting for $what"
        ((SECONDS < deadline)) \
            || show_log_and_die "$dir" "timed out after ${START_TIMEOUT}s waiting for $what"
        sleep 0.05
    done
}

scheduler_running() {
    [[ $(lpstat -r 2>/dev/null) == "scheduler is running" ]]
}

queue_ready() {
    lpstat -a "$QUEUE" 2>/dev/null | grep -q "accepting requests" \
        && lpstat -d 2>/dev/null | grep -qF "destination: $QUEUE"
}

write_config() {
    local dir=$1
    cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerKeychain $dir/etc/ssl
CreateSelfSignedCerts no
Printcap $dir/etc/printcap
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
LogFilePerm 0644
User lp
Group lp
SystemGroup root
FileDevice No
FatalErrors config listen log
EOF
    cat >"$dir/etc/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    # The queue's PPD already asks for "-job_<N>" suffixes (Label 2).
    cat >"$dir/etc/cups-pdf.conf" <<EOF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/cups-pdf/spool
GSTmp $dir/cups-pdf/tmp
Log $dir/log
LogType 3
UserUMask 0022
AnonUMask 0022
Grp lp
EOF
}

start() {
    local dir=$1 sock pid
    [[ $(id -u) == 0 ]] \
        || die "needs root (the cups-pdf backend only runs under a root cupsd); try: sudo $0 start $dir"
    local cmd
    for cmd in cupsd lpadmin lpstat unshare mount setpriv; do
        command -v "$cmd" >/dev/null || die "$cmd not found (install cups, cups-client, util-linux)"
    done
    [[ -x $BACKEND && -r $PPD && -e /etc/cups/cups-pdf.conf ]] \
        || die "cups-pdf is missing (install printer-driver-cups-pdf)"

    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd -P)
    running_pid "$dir" >/dev/null && die "a cupsd already runs for $dir"
    sock=$dir/cups.sock
    ((${#sock} < 100)) || die "socket path too long for a Unix socket: $sock"

    mkdir -p "$dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,cups-pdf/spool,cups-pdf/tmp,pdf}
    rm -f "$sock" "$dir/env"
    write_config "$dir"
    # Filters run as lp and read the spool files under DIR.
    chmod a+x "$dir"
    setpriv --reuid=lp --regid=lp --clear-groups test -x "$dir/spool" \
        || die "user lp cannot reach $dir (a parent folder is not searchable by others)"

    # shellcheck disable=SC2016  # $1..$3 belong to the inner sh
    unshare --mount --propagation private -- /bin/sh -c \
        'mount --bind "$1" /etc/cups/cups-pdf.conf && exec cupsd -f -c "$2" -s "$3"' \
        sh "$dir/etc/cups-pdf.conf" "$dir/etc/cupsd.conf" "$dir/etc/cups-files.conf" \
        </dev/null >>"$dir/log/cupsd.out" 2>&1 &
    pid=$!
    # unshare and sh exec, so this PID becomes cupsd itself.
    echo "$pid" >"$dir/cupsd.pid"

    export CUPS_SERVER=$sock
    # Until sh has exec'd cupsd, the PID does not look like ours yet.
    local deadline=$((SECONDS + START_TIMEOUT))
    until running_pid "$dir" >/dev/null; do
        alive "$pid" || show_log_and_die "$dir" "cupsd did not start"
        ((SECONDS < deadline)) || show_log_and_die "$dir" "cupsd did not start"
        sleep 0.02
    done
    wait_for "$dir" "the scheduler" scheduler_running

    local out
    # TitlePref 1 names files after the job title; the title taken from the
    # PostScript gets junk from the Out path appended (cups-pdf 3.0.1).
    out=$(lpadmin -p "$QUEUE" -E -v cups-pdf:/ -P "$PPD" -o TitlePref=1 2>&1 \
        && lpadmin -d "$QUEUE" 2>&1) \
        || show_log_and_die "$dir" "lpadmin failed: $out"
    wait_for "$dir" "queue $QUEUE" queue_ready

    printf 'CUPS_SERVER=%q\nCUPSD_PID=%q\nPDF_DIR=%q\n' "$sock" "$pid" "$dir/pdf" >"$dir/env.tmp"
    mv "$dir/env.tmp" "$dir/env"
}

(($# == 2)) || usage
dir=$2
case $1 in
    start) start "$dir" ;;
    stop | stop-spooler)
        [[ -d $dir ]] || exit 0
        stop_cupsd "$(cd "$dir" && pwd -P)"
        ;;
    *) usage ;;
esac
