#!/usr/bin/env bash
# A private CUPS server for the printing tests, so that they never see or touch
# the printers of the machine they run on.
#
#   cups-server.sh start DIR   starts cupsd with all its files under DIR, listening
#                              only on the Unix socket DIR/cups.sock, with one PDF
#                              printer "JigsawPDF" as its default; each job it
#                              prints becomes a PDF file in DIR/out. A second
#                              printer, "JigsawStopped", is stopped.
#   cups-server.sh stop DIR    stops that server and removes its spool
#
# Clients reach it with CUPS_SERVER=DIR/cups.sock.
set -euo pipefail

command="${1:-}"
dir="${2:-}"
if [ -z "$command" ] || [ -z "$dir" ]; then
    echo "usage: $0 start|stop DIR" >&2
    exit 2
fi
dir="$(realpath -m "$dir")"
here="$(cd "$(dirname "$0")" && pwd)"
queue=JigsawPDF
stopped=JigsawStopped
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

stop() {
    if [ -f "$dir/cupsd.pid" ]; then
        local pid
        pid="$(cat "$dir/cupsd.pid")"
        # Only the server this script started: the id may since have been reused.
        if [ "$(ps -p "$pid" -o comm= 2>/dev/null)" = cupsd ] && kill "$pid" 2>/dev/null; then
            for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        fi
        rm -f "$dir/cupsd.pid"
    fi
    # The spool lives in a folder of its own under /tmp (see start).
    if [ -f "$dir/spool-dir" ]; then
        local spool
        spool="$(cat "$dir/spool-dir")"
        case "$spool" in
            /tmp/jigsaw-cups-spool.*) rm -rf -- "$spool" ;;
        esac
        rm -f "$dir/spool-dir"
    fi
}

running() {
    [ -S "$dir/cups.sock" ] && /usr/bin/lpstat -r 2>/dev/null | grep -q "scheduler is running"
}

start() {
    stop
    local socket="$dir/cups.sock"
    if [ "${#socket}" -gt 100 ]; then
        echo "The server's socket path is too long for a Unix socket: $socket" >&2
        exit 1
    fi
    for tool in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/sbin/cupsdisable /usr/bin/lpstat; do
        [ -x "$tool" ] || { echo "$tool is missing: install the cups package" >&2; exit 1; }
    done
    [ -f "$ppd" ] || { echo "$ppd is missing: install printer-driver-cups-pdf" >&2; exit 1; }

    rm -rf "$dir/conf" "$dir/cache" "$dir/state" "$dir/log" "$dir/bin" "$dir/out"
    mkdir -p "$dir/conf/ppd" "$dir/cache" "$dir/state" "$dir/log" "$dir/bin/backend" "$dir/out"
    chmod 755 "$dir"

    # The print filters run as the unprivileged user "lp" when the server runs as
    # root; they read the spool, so it goes where that user can reach it.
    local spool
    spool="$(mktemp -d /tmp/jigsaw-cups-spool.XXXXXX)"
    chmod 755 "$spool"
    mkdir -p "$spool/requests" "$spool/tmp"
    echo "$spool" > "$dir/spool-dir"

    # The system's filters and helpers, with our own backend beside them.
    local part
    for part in cgi-bin daemon filter monitor notifier; do
        [ -e "/usr/lib/cups/$part" ] && ln -s "/usr/lib/cups/$part" "$dir/bin/$part"
    done
    install -m 700 "$here/pdf-folder-backend.sh" "$dir/bin/backend/pdffolder"

    local user group
    if [ "$(id -u)" -eq 0 ]; then user=lp; group=lp; else user="$(id -un)"; group="$(id -gn)"; fi
    # The filters keep their scratch files here.
    chgrp "$group" "$spool/tmp"
    chmod 1770 "$spool/tmp"

    cat > "$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
ServerBin $dir/bin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
CacheDir $dir/cache
StateDir $dir/state
RequestRoot $spool/requests
TempDir $spool/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
User $user
Group $group
SystemGroup root
FileDevice No
CONF
    cat > "$dir/conf/cupsd.conf" <<CONF
Listen $socket
Browsing No
LogLevel info
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    printf '' > "$dir/conf/printers.conf"
    printf '' > "$dir/conf/client.conf"

    # In the foreground of a session of its own, so that its id is known and it
    # holds none of our output open.
    setsid /usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" \
        </dev/null >>"$dir/log/cupsd.out" 2>&1 &
    echo $! > "$dir/cupsd.pid"

    export CUPS_SERVER="$socket"
    for _ in $(seq 100); do
        running && break
        sleep 0.1
    done
    if ! running; then
        echo "The private print server did not start; its log:" >&2
        cat "$dir/log/error_log" >&2 || true
        stop
        exit 1
    fi
    /usr/sbin/lpadmin -p "$queue" -E -v "pdffolder:$dir/out" -P "$ppd" \
        -D "Jigsaw test PDF printer" -o PageSize=A4
    /usr/sbin/lpadmin -d "$queue"
    # A second printer that is stopped, as CUPS stops a printer whose device fails.
    /usr/sbin/lpadmin -p "$stopped" -E -v "pdffolder:$dir/out" -P "$ppd" \
        -D "Jigsaw test printer, stopped" -o PageSize=A4
    /usr/sbin/cupsdisable -r "Out of order for the tests" "$stopped"
    echo "Private print server on $socket, default printer $queue, output in $dir/out"
}

case "$command" in
    start) start ;;
    stop) stop ;;
    *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
