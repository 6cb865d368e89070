#!/bin/sh
# The garage with coins to spend: nothing in the game pays into the garage's own coin total, so
# this gives a fresh data folder 1000 of them in its store, then plays content/garage.input in
# it (the second helmet is bought for 100). Run from the checkout, after building:
#   sh content/garage_demo.sh [DATA_DIR] [more bikegame options, e.g. --screenshot F.png@10]
set -e
here=$(dirname "$0")
game=${BIKEGAME:-$here/../build/bikegame}
dir=${1:-${TMPDIR:-/tmp}/bikegame-garage-demo}
[ $# -gt 0 ] && shift
rm -rf "$dir"
"$game" --data-dir "$dir" --scene Start --seconds 0.1 > /dev/null
sqlite3 "$dir/store.db" \
  "INSERT OR REPLACE INTO entries(key, kind, int_value) VALUES('totalCoins_ZK', 1, 1000)"
exec "$game" --data-dir "$dir" --input "$here/garage.input" --seconds 30 "$@"
