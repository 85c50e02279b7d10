#!/bin/sh
# batch where the process may start no thread at all (prlimit --nproc=1): the
# run must finish with the summary and status of a run without the limit.
# Root is not held to RLIMIT_NPROC, so as root the tool runs as "nobody".
# Exit 77 (skipped) when there is nothing to show or no way to show it.
program=$1
if [ "$(nproc)" -lt 2 ]; then
    echo "skipped: one processor, so batch starts no thread that could be refused"
    exit 77
fi
command -v prlimit >/dev/null || { echo "skipped: no prlimit"; exit 77; }
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "skipped: root is not held to the limit and setpriv is missing"; exit 77; }
    set -- setpriv --reuid=65534 --regid=65534 --clear-groups prlimit --nproc=1 "$program"
else
    set -- prlimit --nproc=1 "$program"
fi
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
awk 'BEGIN { print "id,model,Wk,f"
             for (i = 0; i < 1000; i++) printf "M%d,%s,%d,%s\n", i, (i % 2 ? "double" : "simple"), 1 + i % 7, (i % 50 ? "85.5" : "x") }' \
    > "$work/s.csv"
"$program" batch "$work/s.csv" > "$work/free.csv" 2> "$work/free.err"
free=$?
if ! "$@" --version > /dev/null 2>&1; then
    echo "skipped: cannot run the tool under the limit (as nobody it may not read $program)"
    exit 77
fi
"$@" batch "$work/s.csv" > "$work/limited.csv" 2> "$work/limited.err"
limited=$?
status=0
if [ "$limited" -ne "$free" ]; then echo "status $limited under the limit, $free without"; status=1; fi
if ! cmp -s "$work/free.csv" "$work/limited.csv"; then echo "the summaries differ:"; diff "$work/free.csv" "$work/limited.csv" | head; status=1; fi
if ! cmp -s "$work/free.err" "$work/limited.err"; then echo "the messages differ:"; diff "$work/free.err" "$work/limited.err" | head; status=1; fi
[ "$(wc -l < "$work/limited.csv")" -eq 1001 ] || { echo "the summary is not complete"; status=1; }
exit $status
